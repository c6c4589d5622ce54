// libFuzzer target for the save-file reader. Beyond "never crash", it checks that every graph the
// reader accepts is written back in one canonical form: writing, reading and writing again gives
// the same bytes.
#include "platform/nrbf_reader.h"

#include "frontend/game_data_format.h"
#include "platform/nrbf_writer.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto graph = nw::nrbf::ReadGraph(bytes, &error);
    if (!graph) {
        if (error.empty())
            std::abort(); // a refusal must say why
    } else if (auto once = nw::nrbf::WriteGraph(*graph)) {
        auto again = nw::nrbf::ReadGraph(*once);
        if (!again)
            std::abort();
        auto twice = nw::nrbf::WriteGraph(*again);
        if (!twice || *twice != *once)
            std::abort();
    }
    auto record = DecodeGameData(bytes, &error);
    if (record && DecodeGameData(EncodeGameData(*record)) != record)
        std::abort();
    return 0;
}
