/*
 * Gathers the columns of a text row in two strings that grow in step, so that heading and data
 * always have the same number of tabs.
 */
#include "somniva/report/tables/table_record.h"

#include "platform/dos/text_file.h"
#include "somniva/support/texts.h"

#include <algorithm>

namespace somniva {

void TTextRow::Add(std::string_view name, std::string value)
{
    // Relies on the first column having a name that is not empty.
    if (!names.empty()) {
        names += '\t';
        values += '\t';
    }
    std::ranges::replace_if(
        value, [](char ch) { return ch == '\t' || IsEolChar(ch); }, ' ');
    names += name;
    values += value;
}

std::string TTextRow::HeaderLine() const
{
    return std::string(names).append(dos::LineEnd);
}

std::string TTextRow::DataLine() const
{
    return std::string(values).append(dos::LineEnd);
}

} // namespace somniva
