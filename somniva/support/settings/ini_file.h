// Reads and writes INI files. Keys and sections match without regard to case.
#pragma once

#include "somniva/support/settings/ci_parser.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace somniva {

class TIniFile : private TCIParser {
public:
    // Empty when the file is missing and may not or cannot be created.
    static std::unique_ptr<TIniFile> Open(const std::string& fileName, bool createIfMissing,
                                          bool readOnly);

    // An empty section means any: the first such key in the file wins.
    std::optional<std::string> ReadString(std::string_view key, std::string_view section);

    // Adds the key at the top of its section. False when the object is read-only or the key is
    // there already (an existing key is never changed), and when the key could not be read back:
    // the key or section is not one name, the value holds a line end or NUL, or the file would grow
    // too large to be read.
    bool WriteString(std::string_view key, std::string_view value, std::string_view section);

private:
    TIniFile(std::string fileName, bool readOnly);

    void Search(std::string_view key, std::string_view section);
    void HandleIdentifier() override;
    void HandleSeparator() override;
    void HandleOperator() override;
    bool NextTokenOfHeader();
    bool IsOperator(char ch) const override { return ch == '='; }

    std::string FileName;
    bool ReadOnly;
    std::string WantedKey, WantedSection, CurrentSection;
    bool KeyFound = false;
    std::size_t KeyLineEnd = 0;
    std::optional<std::string> Value;
    std::optional<std::size_t> InsertionPoint; // behind the wanted section's header
};

// `fallback` when the file or the key is missing.
std::string IniReadString(const std::string& fileName, std::string_view section,
                          std::string_view key, std::string_view fallback);

} // namespace somniva
