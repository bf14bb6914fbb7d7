// One row of a table in both of its forms: a line of tab-separated text, and the record manager's
// bytes.
#pragma once

#include <string>
#include <string_view>

namespace somniva {

// Columns of text, with their names for the header of a new file.
class TTextRow {
public:
    // A tab or a line end in the value becomes a blank.
    void Add(std::string_view name, std::string value);

    // Both with their line end.
    std::string HeaderLine() const;
    std::string DataLine() const;

private:
    std::string names, values;
};

struct TTableRecord {
    std::string_view Table; // the file's name without extension
    TTextRow Text;
    std::string Bytes;
};

} // namespace somniva
