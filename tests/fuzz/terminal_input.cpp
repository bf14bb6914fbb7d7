// The bytes as they come from a terminal, decoded into keys and clicks, and the keys into the
// words of the keyboard's BIOS.
#include "platform/host/terminal/input_decoder.h"
#include "platform/input/key_words.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view bytes = fuzz::Bytes(data, size);
    while (const auto decoded = host::DecodeInput(bytes)) {
        fuzz::Require(decoded->Length >= 1 && decoded->Length <= bytes.size(),
                      "an input takes some of the bytes, and no more than there are");
        const std::string_view taken = bytes.substr(0, decoded->Length);
        if (const auto* key = std::get_if<host::KeyStroke>(&decoded->Input)) {
            (void)input::KeyWordOf(*key);
            // Known at its last byte; only a lone Esc waits to see whether a sequence follows.
            if (taken != "\x1B") {
                const auto alone = host::DecodeInput(taken);
                fuzz::Require(alone && alone->Length == taken.size() &&
                                  std::holds_alternative<host::KeyStroke>(alone->Input),
                              "a key is known without the bytes behind it");
            }
        }
        bytes.remove_prefix(decoded->Length);
    }
    return 0;
}
