// The files that collect the results of many reports. A table is the record manager's NAME.BTR
// while that is loaded, else the tab-separated NAME.TXT; both are made at first use and only added
// to.
#pragma once

#include "somniva/report/tables/table_record.h"

#include <functional>
#include <string>

namespace somniva {

// `databasePrefix` is the directory with its closing backslash. False when the record was not
// stored, and then `showError` has been told why, in the markup of a message box.
[[nodiscard]] bool AddRecord(const std::string& databasePrefix, const TTableRecord& record,
                             const std::function<void(const std::string& text)>& showError);

} // namespace somniva
