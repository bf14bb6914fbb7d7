#include "platform/console/console.h"

#include "platform/dos/code_page.h"

#include <cstdio>

namespace console {

void Write(std::string_view text)
{
    std::string plain = dos::ToUtf8(text);
    std::erase(plain, '\r');
    std::fwrite(plain.data(), 1, plain.size(), stdout);
    std::fflush(stdout);
}

void WriteLine(std::string_view text)
{
    Write(text);
    Write("\r\n");
}

} // namespace console
