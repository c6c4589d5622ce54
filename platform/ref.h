#pragma once
// Value handles that know when their target is gone. Every scene object and component owns a
// life token; a Ref holds the token and tests empty once the target is destroyed, so game code may
// keep references across frames and scene changes without ever dangling.
#include <cstdlib>
#include <memory>
#include <type_traits>

namespace nw {

struct LifeToken {
    bool alive = true;
};
using LifeTokenPtr = std::shared_ptr<LifeToken>;

void ReportEmptyRefUse(const char* typeName);

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), token_(target ? target->LifeTokenOf() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : target_(other.Raw()), token_(other.Token()) {}

    // The target, or nullptr once it is destroyed (or when the reference was never set).
    T* Get() const { return token_ && token_->alive ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    // For conversions between handle types only.
    T* Raw() const { return target_; }
    const LifeTokenPtr& Token() const { return token_; }

private:
    T* Checked() const {
        T* t = Get();
        if (!t)
            ReportEmptyRefUse(typeid(T).name());
        return t;
    }

    T* target_ = nullptr;
    LifeTokenPtr token_;
};

// A reference of a derived class, empty when the target is gone or of another class.
template <class U, class T> Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

} // namespace nw
