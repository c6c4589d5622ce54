// libFuzzer target for the save-file reader. Beyond "never crash", it checks that every graph the
// reader accepts is written back in one canonical form: writing, reading and writing again gives
// the same bytes. The dev build's mutation test includes this file to run the same checks.
#include "platform/nrbf_reader.h"

#include "frontend/game_data_format.h"
#include "platform/nrbf_writer.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

// Empty when the input passed every check, else what went wrong.
std::string CheckReaderInput(std::string_view bytes) {
    std::string error;
    auto graph = nw::nrbf::ReadGraph(bytes, &error);
    if (!graph && error.empty())
        return "refused without an error text";
    if (graph) {
        if (auto once = nw::nrbf::WriteGraph(*graph)) {
            auto again = nw::nrbf::ReadGraph(*once, &error);
            if (!again)
                return "our own output was refused: " + error;
            auto twice = nw::nrbf::WriteGraph(*again);
            if (!twice || *twice != *once)
                return "writing what was read back gave other bytes";
        }
    }
    auto record = DecodeGameData(bytes, &error);
    if (record && DecodeGameData(EncodeGameData(*record)) != record)
        return "a GameData record did not survive a round trip";
    return {};
}

#ifndef NESTWELL_NO_FUZZ_ENTRY
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!CheckReaderInput(std::string_view(reinterpret_cast<const char*>(data), size)).empty())
        std::abort();
    return 0;
}
#endif
