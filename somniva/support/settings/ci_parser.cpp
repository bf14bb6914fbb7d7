/*
 * Splits a text file into tokens and hands each to the handler for its kind. Parse loads the whole
 * file into Buffer and calls NextToken until the kind is tkEnd. NextToken moves Position forward
 * and leaves its result in Token, TokenKind and TokenStart; PrevToken and RestOfLine move the same
 * Position, so a handler that calls them changes where parsing resumes.
 */
#include "somniva/support/settings/ci_parser.h"

#include "platform/dos/files.h"
#include "platform/dos/program.h"
#include "somniva/support/console/text_screen.h"
#include "somniva/support/disk.h"
#include "somniva/support/texts.h"

#include <algorithm>

namespace somniva {
namespace {

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

bool IsIdentifierStart(char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_';
}

bool IsSeparator(char ch)
{
    return std::string_view(";,.'\"{}[]()").find(ch) != std::string_view::npos;
}

bool IsWhiteSpace(char ch)
{
    return IsBlankChar(ch) || IsEolChar(ch);
}

} // namespace

void TCIParser::Parse(const std::string& fileName)
{
    Load(fileName);
    do {
        NextToken();
        switch (TokenKind) {
        // NextToken reports a keyword only when the map contains it, so this lookup does not add
        // an entry.
        case tkKeyword: DoKeyword(Keywords[Token]); break;
        case tkIdentifier: HandleIdentifier(); break;
        case tkSeparator: HandleSeparator(); break;
        case tkOperator: HandleOperator(); break;
        case tkNumber:
        case tkOther: Error(UnexpectedToken, false); break;
        case tkSpecial:
        case tkEnd: break;
        }
    } while (TokenKind != tkEnd);
}

void TCIParser::Load(const std::string& fileName)
{
    const std::int64_t size = GetFileSizeByName(fileName);
    // A negative size means that there is no such file. The fatal errors here halt the program, so
    // the lines after them can rely on the check.
    if (size < 0)
        Error(FileNotFound, true);
    if (size > static_cast<std::int64_t>(MaxFileSize))
        Error(MemoryAllocation, true);
    auto text = dos::ReadFile(fileName);
    if (!text)
        Error(FileRead, true);
    Buffer = std::move(*text);
    Position = 0;
}

void TCIParser::NextToken()
{
    while (IsWhiteSpace(Peek()))
        ++Position;
    const std::size_t start = TokenStart = Position;
    const char first = Peek();
    // Peek gives a zero character at the end of the buffer, so a zero byte within the text ends it
    // as well. TokenKind is not set in this branch; that is left to EndOfText.
    if (first == '\0') {
        EndOfText();
    } else if (IsIdentifierStart(first)) {
        while (IsIdentifierStart(Peek()) || IsDigit(Peek()))
            ++Position;
        TokenKind = tkIdentifier;
    } else if (IsDigit(first) || (first == '.' && IsDigit(Peek(1)))) {
        // Takes any run of digits and points, so 1.2.3 is one number token. A sign is not part of
        // it.
        while (IsDigit(Peek()) || Peek() == '.')
            ++Position;
        TokenKind = tkNumber;
    } else {
        ++Position;
        TokenKind = IsOperator(first) ? tkOperator : IsSeparator(first) ? tkSeparator : tkOther;
    }

    // Tokens are in upper case, so a keyword is found only if its key in the map is in upper case
    // too.
    Token = UpperCase(Slice(Buffer, start, Position - start));
    if (TokenKind == tkIdentifier && Keywords.contains(Token))
        TokenKind = tkKeyword;
}

bool TCIParser::PrevToken()
{
    while (Position > 0 && IsWhiteSpace(Buffer[Position - 1]))
        --Position;
    if (Position == 0)
        return false;
    const auto inWord = [this](char ch) { return !IsWhiteSpace(ch) && !IsSpecial(ch); };
    // Steps back over one word or one special character. From the end of "ab(12" it stops before
    // 12, then before the bracket, then before ab.
    do
        --Position;
    while (Position > 0 && inWord(Peek()) && inWord(Buffer[Position - 1]));
    // Only the position is restored, not the token; NextToken has to be called to read it.
    TokenKind = tkOther;
    Token.clear();
    return true;
}

// The result points into Buffer and is valid only until that changes. The end-of-line character
// itself stays unread.
std::string_view TCIParser::RestOfLine()
{
    const std::size_t start = Position;
    while (Peek() != '\0' && !IsEolChar(Peek()))
        ++Position;
    return std::string_view(Buffer).substr(start, Position - start);
}

void TCIParser::Error(TError code, bool fatal) const
{
    std::string text = "unknown error";
    switch (code) {
    case FileNotFound: text = "File not found"; break;
    case FileRead: text = "File read"; break;
    case MemoryAllocation: text = "Memory allocation"; break;
    case SyntaxError: text = "Syntax error"; break;
    case GeneralError: text = "General error"; break;
    case UnexpectedToken: break;
    }
    Output.WriteLine();
    Output.WriteLine("Error TCIParser : " + text + "  (" + Token + ")");
    Output.WriteLine();
    // The error code doubles as the exit code. An error that is not fatal returns, and parsing can
    // go on.
    if (fatal)
        dos::Halt(code);
}

bool TCIParser::IsIdentifier(std::string_view text)
{
    return !text.empty() && IsIdentifierStart(text.front()) &&
           std::ranges::all_of(text, [](char ch) { return IsIdentifierStart(ch) || IsDigit(ch); });
}

// The zero character beyond the end belongs to no character class, so the scanning loops stop
// there without a bounds check of their own.
char TCIParser::Peek(std::size_t ahead) const
{
    return Position + ahead < Buffer.size() ? Buffer[Position + ahead] : '\0';
}

bool TCIParser::IsSpecial(char ch) const
{
    return IsSeparator(ch) || IsOperator(ch);
}

} // namespace somniva
