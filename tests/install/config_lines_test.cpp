/*
 * Compares whole texts before and after WithConfigLine: the new line replaces the last line with
 * the key or follows the last anchor, whichever comes later, and goes to the top when neither is
 * there.
 */
#include "install/config_lines.h"

#include <gtest/gtest.h>

namespace install {
namespace {

TEST(ConfigLines, TheLastKeyOrAnchorDecidesAndAllOtherBytesStay)
{
    // Puts the key behind 300 characters, so a search that stops at 255 would miss it.
    const std::string longLine(300, 'x');
    const struct {
        std::string Before, After;
    } cases[] = {
        {"", "Key=1\r\n"},
        {"a\r\n", "Key=1\r\na\r\n"},
        {"ReM key=0\r\n", "Key=1\r\nReM key=0\r\n"},
        {"a\n[Top]\nb", "a\n[Top]\nKey=1\r\nb"},
        {"[top]\r\nkey=2\r\n  KEY=3\r\nb\r\n", "[top]\r\nkey=2\r\nKey=1\r\nb\r\n"},
        {"key=2\r\n[top]\r\n", "key=2\r\n[top]\r\nKey=1\r\n"},
        {"a\r\n[top]", "a\r\n[top]\r\nKey=1\r\n"},
        {"a\r\nkey=2", "a\r\nKey=1\r\n"},
        {"[top]\x1A key", "[top]\r\nKey=1\r\n\x1A key"},
        {longLine + "key" + longLine + "\r\nb", "Key=1\r\nb"},
        {"rem " + longLine + "key\r\n", "Key=1\r\nrem " + longLine + "key\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithConfigLine(c.Before, "Key=1", "Key", "[top]"), c.After);
}

} // namespace
} // namespace install
