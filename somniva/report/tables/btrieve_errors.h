// What happens when an operation of the record manager fails: a busy file is tried again, and
// everything else is put to an error display.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace somniva {

struct TBtrieveError {
    int Status = 0;
    int Op = 0;
    std::string FileName;
};

enum class TBtrieveAnswer { Abort, GoOn, Retry };

using TBtrieveErrorDisplay = std::function<TBtrieveAnswer(const TBtrieveError&)>;

class TBtrieveErrorHandler {
public:
    // Without a display every failure is let pass.
    explicit TBtrieveErrorHandler(TBtrieveErrorDisplay display) : Display(std::move(display)) {}

    // True when the operation is to be repeated. Abort ends the program with the status as its
    // exit code.
    bool HandleError(const TBtrieveError& error);

    static std::string_view StatusText(int status);
    static std::string_view OperationText(int op);

private:
    TBtrieveAnswer Report(const TBtrieveError& error);
    void ResetRetries() { Retries = 0; }

    TBtrieveErrorDisplay Display;
    int Retries = 0;
};

} // namespace somniva
