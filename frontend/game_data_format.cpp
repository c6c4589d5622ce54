/*
 * Converts a GameData record to and from the byte format of nw::nrbf, with an object graph as the
 * middle step both ways. EncodeGameData has ToGraph build the graph from the leaves up and passes
 * it to WriteGraph. DecodeGameData gets a graph from ReadGraph and lets GraphReader walk it from
 * the root, copying values into a new record. Both directions take their member lists from the one
 * Schema table and address values by position in it. A graph that does not fit the table ends the
 * walk with Refused, which DecodeGameData turns into an empty result and an error text.
 */
#include "frontend/game_data_format.h"

#include "platform/nrbf_reader.h"
#include "platform/nrbf_writer.h"

#include <set>
#include <stdexcept>

using nw::nrbf::ArrayObject;
using nw::nrbf::ClassObject;
using nw::nrbf::Member;
using nw::nrbf::ObjectRef;
using nw::nrbf::PrimitiveType;
using nw::nrbf::TypeInfo;
using nw::nrbf::Value;

namespace {

TypeInfo Int32() {
    return TypeInfo::Of(PrimitiveType::Int32);
}
TypeInfo Boolean() {
    return TypeInfo::Of(PrimitiveType::Boolean);
}
// The name is used as given: a member that holds an array is declared with brackets, as in
// "EpisodeData[]", while the element type set in GraphMaker::Array has none.
TypeInfo Record(const char* name) {
    return TypeInfo::Class(name, std::string(kGameDataLibrary));
}

// The members of each class in file order: the one table both directions use. Built on first use
// so that records encoded during static initialisation find it ready.
struct Schema {
    // The position of each entry is what ToGraph's value lists and the reader's fixed indexes
    // count on. CurrentEpisode stands fourth, so it is read with Int(root, 3); moving an entry
    // here means changing both of those places.
    std::vector<Member> GameData = {{"m_PlayerData", Record("PlayerData")},
                                    {"m_CharacterData", Record("CharacterData")},
                                    {"m_WeaponData", Record("WeaponData")},
                                    {"CurrentEpisode", Int32()},
                                    {"CurrentLevel", Int32()},
                                    {"m_EpisodeData", Record("EpisodeData[]")}};
    std::vector<Member> PlayerData = {{"PlayerCoins", Int32()}};
    std::vector<Member> CharacterData = {{"CurrentCharacter", Int32()}};
    std::vector<Member> WeaponData = {{"CurrentLightWeapon", Int32()},
                                      {"CurrentHeavyWeapon", Int32()},
                                      {"CurrentRangedWeapon", Int32()},
                                      {"m_Weapons", Record("WeaponCategoriesData[]")}};
    std::vector<Member> WeaponCategoriesData = {{"Weapon", Record("WeaponSelectionData[]")}};
    // The lower-case "unlock" differs from "Unlock" in the episode and level classes. The reader
    // compares names exactly, so both spellings are part of the file format.
    std::vector<Member> WeaponSelectionData = {{"Name", TypeInfo::String()}, {"unlock", Boolean()}};
    std::vector<Member> EpisodeData = {
        {"EpisodeTotalLevel", Int32()}, {"Unlock", Boolean()}, {"m_LevelData", Record("LevelData[]")}};
    std::vector<Member> LevelData = {{"LevelSceneName", TypeInfo::String()}, {"Unlock", Boolean()}};
};

const Schema& Members() {
    static const Schema schema;
    return schema;
}

// --- writing -------------------------------------------------------------------------------------

class GraphMaker {
public:
    // Returns a reference that a parent stores as one of its own values, so children have to be
    // added before their parent. The caller must list the values in the order of the members.
    ObjectRef Class(const char* name, const std::vector<Member>& members, std::vector<Value> values) {
        return builder_.Add(
            ClassObject{name, std::string(kGameDataLibrary), members, true, std::move(values)});
    }

    // The make callback adds an item's own object and returns the reference to it, so the elements
    // enter the builder before the array that lists them. An empty vector gives an array of length
    // 0, not a null.
    template <typename T, typename F>
    ObjectRef Array(const char* elementClass, const std::vector<T>& items, F&& make) {
        ArrayObject array;
        array.element = Record(elementClass);
        array.lengths = {static_cast<int32_t>(items.size())};
        for (const T& item : items)
            array.elements.push_back(make(item));
        return builder_.Add(std::move(array));
    }

    ObjectRef String(const std::string& text) { return builder_.AddString(text); }
    nw::nrbf::Graph Finish(ObjectRef root) { return builder_.Finish(root); }

private:
    nw::nrbf::GraphBuilder builder_;
};

// Works from the innermost records outward, because each Class call needs the references of its
// children. The int32_t braces fix the stored type and would stop compiling if a field were
// widened beyond 32 bits.
nw::nrbf::Graph ToGraph(const GameData& data) {
    GraphMaker g;
    ObjectRef player = g.Class("PlayerData", Members().PlayerData, {int32_t{data.m_PlayerData.PlayerCoins}});
    ObjectRef character =
        g.Class("CharacterData", Members().CharacterData, {int32_t{data.m_CharacterData.CurrentCharacter}});
    const WeaponData& w = data.m_WeaponData;
    ObjectRef categories = g.Array("WeaponCategoriesData", w.m_Weapons, [&](const WeaponCategoriesData& c) {
        ObjectRef weapons = g.Array("WeaponSelectionData", c.Weapon, [&](const WeaponSelectionData& s) {
            return g.Class("WeaponSelectionData", Members().WeaponSelectionData,
                           {g.String(s.Name), s.unlock});
        });
        return g.Class("WeaponCategoriesData", Members().WeaponCategoriesData, {weapons});
    });
    // This is the reference to the whole WeaponData object; the same name inside the lambda above
    // stands for the weapon array of one category.
    ObjectRef weapons = g.Class("WeaponData", Members().WeaponData,
                                {int32_t{w.CurrentLightWeapon}, int32_t{w.CurrentHeavyWeapon},
                                 int32_t{w.CurrentRangedWeapon}, categories});
    ObjectRef episodes = g.Array("EpisodeData", data.m_EpisodeData, [&](const EpisodeData& e) {
        ObjectRef levels = g.Array("LevelData", e.m_LevelData, [&](const LevelData& l) {
            return g.Class("LevelData", Members().LevelData, {g.String(l.LevelSceneName), l.Unlock});
        });
        return g.Class("EpisodeData", Members().EpisodeData,
                       {int32_t{e.EpisodeTotalLevel}, e.Unlock, levels});
    });
    ObjectRef root = g.Class(
        "GameData", Members().GameData,
        {player, character, weapons, int32_t{data.CurrentEpisode}, int32_t{data.CurrentLevel}, episodes});
    return g.Finish(root);
}

// --- reading -------------------------------------------------------------------------------------

struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The record's strings in all. One string object may be named by any number of members, and each
// use becomes a copy in the record, so a small file could otherwise expand to gigabytes of text.
constexpr size_t kMaxTextBytes = 16u << 20;

// A name taken from the file, fit for a one-line error: control characters escaped, long names cut.
std::string Shown(std::string_view name) {
    // The limit counts bytes of the input. An escaped byte grows to four characters, so 64 control
    // characters come out as 256.
    constexpr size_t kMaxShown = 64;
    std::string shown;
    size_t i = 0;
    for (; i < name.size() && i < kMaxShown; ++i) {
        auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7F) {
            static const char hex[] = "0123456789ABCDEF";
            shown += "\\x";
            // The high four bits pick the first digit and the low four the second, so byte 10 is
            // shown as \x0A.
            shown += hex[c >> 4];
            shown += hex[c & 0xF];
        } else {
            shown += static_cast<char>(c);
        }
    }
    if (i < name.size()) {
        // Cut at a character boundary, so the line stays valid UTF-8.
        while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80)
            shown.pop_back();
        // With the continuation bytes gone, a lead byte left at the end has lost its character and
        // goes too. A character that ended exactly at the cut is dropped as well: 62 ASCII letters
        // and a two-byte letter fill the 64 bytes, and if more text follows, only the 62 letters
        // remain.
        if (!shown.empty() && static_cast<unsigned char>(shown.back()) >= 0xC0)
            shown.pop_back();
        shown += "...";
    }
    return shown;
}

// Walks the graph from the root, checking each object against the table above. Every class or
// array object may be reached once only, which rules out cycles and shared records alike.
class GraphReader {
public:
    // Keeps a reference, so the graph must outlive the reader. A reader serves for one Read: the
    // ids it has reached stay recorded, and a second pass would be refused at the root.
    explicit GraphReader(const nw::nrbf::Graph& graph) : graph_(graph) {}

    GameData Read() {
        // Wrapping the root id as a reference sends the root through the same checks as other
        // objects. It is thereby marked as reached, so a member that points back to it is refused.
        const ClassObject& root = Class(ObjectRef{graph_.rootId}, "GameData", Members().GameData, "the root");
        GameData data;
        data.m_PlayerData =
            PlayerData(Int(Class(root.values[0], "PlayerData", Members().PlayerData, "m_PlayerData"), 0));
        data.m_CharacterData = CharacterData(
            Int(Class(root.values[1], "CharacterData", Members().CharacterData, "m_CharacterData"), 0));
        data.m_WeaponData =
            Weapons(Class(root.values[2], "WeaponData", Members().WeaponData, "m_WeaponData"));
        // CurrentEpisode and CurrentLevel are checked for type, not for range;
        // DataManagerCore::Level answers null when they fall outside the lists.
        data.CurrentEpisode = Int(root, 3);
        data.CurrentLevel = Int(root, 4);
        // The GameData constructor has already added the default episode; without this the file's
        // episodes would be appended behind it.
        data.m_EpisodeData.clear();
        for (const Value& item : Array(root.values[5], "m_EpisodeData")) {
            const ClassObject& e =
                Class(item, "EpisodeData", Members().EpisodeData, "an m_EpisodeData entry");
            // Built with 0 levels so that the list starts empty. Passing the file's count would
            // create that many blank levels ahead of the real ones. The count is stored as read
            // and is not compared with the length of the list.
            EpisodeData episode(0, Bool(e, 1));
            episode.EpisodeTotalLevel = Int(e, 0);
            for (const Value& levelItem : Array(e.values[2], "m_LevelData")) {
                const ClassObject& l =
                    Class(levelItem, "LevelData", Members().LevelData, "an m_LevelData entry");
                episode.m_LevelData.emplace_back(String(l.values[0], "LevelSceneName"), Bool(l, 1));
            }
            data.m_EpisodeData.push_back(std::move(episode));
        }
        return data;
    }

private:
    WeaponData Weapons(const ClassObject& w) {
        WeaponData weapons;
        weapons.CurrentLightWeapon = Int(w, 0);
        weapons.CurrentHeavyWeapon = Int(w, 1);
        weapons.CurrentRangedWeapon = Int(w, 2);
        // A new WeaponData holds two default categories, so a file with two would otherwise end up
        // as four.
        weapons.m_Weapons.clear();
        for (const Value& item : Array(w.values[3], "m_Weapons")) {
            const ClassObject& c =
                Class(item, "WeaponCategoriesData", Members().WeaponCategoriesData, "an m_Weapons entry");
            // The default size is 0, so this list starts empty and needs no clearing.
            WeaponCategoriesData category;
            for (const Value& weaponItem : Array(c.values[0], "Weapon")) {
                const ClassObject& s =
                    Class(weaponItem, "WeaponSelectionData", Members().WeaponSelectionData, "a Weapon entry");
                WeaponSelectionData selection(Bool(s, 1));
                selection.Name = String(s.values[0], "Name");
                category.Weapon.push_back(std::move(selection));
            }
            weapons.m_Weapons.push_back(std::move(category));
        }
        return weapons;
    }

    // Turns a value into the graph object it names, for Class, Array and String alike. The value
    // must be a reference, its target must exist, and a class or array must not have been reached
    // before. The result points into the graph and is not a copy.
    const nw::nrbf::Object& Reach(const Value& value, const std::string& what) {
        const auto* ref = std::get_if<ObjectRef>(&value);
        if (!ref)
            throw Refused(what + " is " +
                          (std::holds_alternative<nw::nrbf::Null>(value) ? "null" : "not an object"));
        const nw::nrbf::Object* object = graph_.Find(ref->id);
        if (!object)
            throw Refused(what + " refers to the missing object " + std::to_string(ref->id));
        // insert().second is false when the id is already in the set, so testing and marking
        // happen in one step. If two episode entries both name object 7, the first is read and the
        // second is refused.
        if (!std::holds_alternative<nw::nrbf::StringObject>(*object) && !reached_.insert(ref->id).second)
            throw Refused(what + " refers to object " + std::to_string(ref->id) +
                          " a second time (a shared or cyclic reference)");
        return *object;
    }

    // Once this returns, member i of the object is known to be entry i of the schema, which is
    // what lets callers read values by fixed index.
    const ClassObject& Class(const Value& value, const char* name, const std::vector<Member>& members,
                             const std::string& what) {
        const auto* cls = std::get_if<ClassObject>(&Reach(value, what));
        if (!cls || cls->name != name)
            throw Refused(what + " is " + (cls ? "a " + Shown(cls->name) : std::string("not a class")) +
                          ", not a " + name);
        if (cls->members.size() != members.size())
            throw Refused(std::string(name) + " has " + std::to_string(cls->members.size()) +
                          " members, not " + std::to_string(members.size()));
        // The count was compared first, so both lists can be indexed together. Order matters as
        // well as names: a file with CurrentLevel ahead of CurrentEpisode is refused at member 3.
        for (size_t i = 0; i < members.size(); ++i) {
            const Member& got = cls->members[i];
            const Member& want = members[i];
            if (got.name != want.name)
                throw Refused(std::string(name) + " member " + std::to_string(i) + " is " + Shown(got.name) +
                              ", not " + want.name);
            // The library is not compared: readers of the format do not interpret it.
            bool typeMatches = !cls->typed || (got.type.kind == want.type.kind &&
                                               got.type.primitive == want.type.primitive &&
                                               got.type.className == want.type.className);
            // A class stored without member types passes on its names alone; its values are still
            // checked one by one when Int, Bool, String, Class or Array reads them.
            if (!typeMatches)
                throw Refused(std::string(name) + "." + want.name + " has another member type");
        }
        return *cls;
    }

    // Takes an array with a single dimension and no lower bounds, whose elements are declared as a
    // class or as plain objects. The element class is not compared here, since callers pass each
    // element to Class, which checks it.
    const std::vector<Value>& Array(const Value& value, const char* what) {
        const auto* array = std::get_if<ArrayObject>(&Reach(value, what));
        if (!array || array->lengths.size() != 1 || !array->lowerBounds.empty() ||
            (array->element.kind != nw::nrbf::BinaryType::Class &&
             array->element.kind != nw::nrbf::BinaryType::Object))
            throw Refused(std::string(what) + " is not a one-dimensional array of records");
        return array->elements;
    }

    // The class must have passed Class() first, so that index means a schema position. The stored
    // value is tested again because an untyped class declares no member types.
    int Int(const ClassObject& cls, size_t index) {
        if (const auto* v = std::get_if<int32_t>(&cls.values[index]))
            return *v;
        throw Refused(cls.name + "." + cls.members[index].name + " is not a 32-bit integer");
    }

    bool Bool(const ClassObject& cls, size_t index) {
        if (const auto* v = std::get_if<bool>(&cls.values[index]))
            return *v;
        throw Refused(cls.name + "." + cls.members[index].name + " is not a boolean");
    }

    // Returns a copy and charges its size to the shared allowance. A null is refused in Reach and
    // does not become an empty string.
    std::string String(const Value& value, const char* what) {
        const auto* text = std::get_if<nw::nrbf::StringObject>(&Reach(value, what));
        if (!text)
            throw Refused(std::string(what) + " is not a string");
        // Comparing with what is left avoids adding sizes that could overflow. The subtraction
        // cannot wrap, because textBytes_ grows only after this test has passed. With 10 bytes
        // left, a string of 10 is accepted and one of 11 is refused.
        if (text->value.size() > kMaxTextBytes - textBytes_)
            throw Refused(std::string(what) + ": the record's strings come to more than " +
                          std::to_string(kMaxTextBytes) + " bytes");
        textBytes_ += text->value.size();
        return text->value;
    }

    const nw::nrbf::Graph& graph_;
    // Ids of the class and array objects met so far; strings are left out, since several members
    // may share one.
    std::set<int32_t> reached_;
    // Counts each use, so a string named by three members is charged three times.
    size_t textBytes_ = 0;
};

} // namespace

// A graph that cannot be written raises std::logic_error, so a returned string is always a
// complete encoding.
std::string EncodeGameData(const GameData& data) {
    std::string error;
    auto bytes = nw::nrbf::WriteGraph(ToGraph(data), &error);
    // The graph comes from the table above, so it is always writable.
    if (!bytes)
        throw std::logic_error("GameData graph not writable: " + error);
    return *bytes;
}

// The error pointer may be null. It is written only on failure, so after a success it still holds
// whatever the caller had in it.
std::optional<GameData> DecodeGameData(std::string_view bytes, std::string* error) {
    std::string why;
    auto graph = nw::nrbf::ReadGraph(bytes, &why);
    if (!graph) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    // Only Refused becomes an empty result; another exception, such as std::bad_alloc, passes on
    // to the caller.
    try {
        return GraphReader(*graph).Read();
    } catch (const Refused& refused) {
        if (error)
            *error = std::string("not a GameData record: ") + refused.what();
        return std::nullopt;
    }
}
