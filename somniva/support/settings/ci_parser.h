// A small lexer over a whole text file. A descendant gives the tokens their meaning.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace somniva {

enum TTokenKind {
    tkOther = -1,
    tkEnd,
    tkKeyword,
    tkSeparator,
    tkSpecial,
    tkOperator,
    tkIdentifier,
    tkNumber,
};

class TCIParser {
public:
    virtual ~TCIParser() = default;

    // Hands every token of the file to its handler. A file that cannot be loaded ends the program
    // with the number of the error as exit code.
    void Parse(const std::string& fileName);

protected:
    // Larger files are not read.
    static constexpr std::size_t MaxFileSize = 64000;

    enum TError {
        FileNotFound = 1,
        FileRead = 2,
        MemoryAllocation = 3,
        SyntaxError = 4,
        UnexpectedToken = 256,
        GeneralError = 0x7FFF,
    };

    virtual void DoKeyword(int /*code*/) {}
    virtual void HandleIdentifier() = 0;
    virtual void HandleSeparator() = 0;
    virtual void HandleOperator() = 0;
    virtual bool IsOperator(char ch) const = 0;

    void NextToken();
    // Steps back in front of the word before the position; false at the start of the text.
    bool PrevToken();
    // Moves to the end of the current line and answers what lay in between.
    std::string_view RestOfLine();
    // Ends the parse.
    void EndOfText() { TokenKind = tkEnd; }
    void Error(TError code, bool fatal) const;
    // Whether NextToken would read the whole text as one identifier.
    static bool IsIdentifier(std::string_view text);

    std::map<std::string, int> Keywords;
    std::string Buffer;
    std::size_t Position = 0;
    std::size_t TokenStart = 0;
    std::string Token;
    TTokenKind TokenKind = tkOther;

private:
    void Load(const std::string& fileName);
    char Peek(std::size_t ahead = 0) const;
    bool IsSpecial(char ch) const;
};

} // namespace somniva
