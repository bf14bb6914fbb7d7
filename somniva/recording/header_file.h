// What recordings and event files have in common: a header that says whose night it is and when.
#pragma once

#include "somniva/support/date_time.h"
#include "somniva/support/maths.h"

#include <string>

namespace somniva {

class THeaderFile {
public:
    THeaderFile(const THeaderFile&) = delete;
    THeaderFile& operator=(const THeaderFile&) = delete;
    virtual ~THeaderFile() = default;

    // In full DOS form.
    const std::string& FileName() const { return fileName; }

    // Both are 80 characters, padded with blanks.
    virtual const std::string& PatientId() const = 0;
    virtual const std::string& RecordingId() const = 0;
    // The number of signals, or of events. Both are numbered from 1.
    virtual int GetCount() const = 0;
    // The length of the recording in whole seconds.
    virtual Extended TotalSeconds() const = 0;
    // A start that would lie after today is taken to be of the century before.
    TDateTime StartDateTime() const;

protected:
    explicit THeaderFile(const std::string& name);
    virtual TDateTime StatedStart() const = 0;

private:
    std::string fileName;
};

} // namespace somniva
