/*
 * Sets up the process for a fuzz target and turns a failed check into an abort.
 * LLVMFuzzerInitialize rewrites the command line while the current directory is still that of the
 * start. The first call of Surroundings() then makes the sandbox, and Watch() has it removed when
 * the process exits. After that a target can empty the directory, put its input into files and
 * call Require() on the results.
 */
#include "tests/fuzz/fuzz_support.h"

#include "platform/dos/paths.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

fs::path& SandboxRoot()
{
    static fs::path root;
    return root;
}

void RemoveSandbox()
{
    std::error_code ignored;
    fs::remove_all(SandboxRoot(), ignored);
}

// The programs end through quick_exit, which the fuzzer would not notice.
void ReportEnding()
{
    std::fputs("The program ended on this input.\n", stderr);
    std::abort();
}

} // namespace

fixtures::Sandbox& Surroundings()
{
    // Never destroyed: the program's own objects may still need it while the process ends.
    static fixtures::Sandbox* const sandbox = [] {
        auto* made = new fixtures::Sandbox;
        Watch(*made);
        return made;
    }();
    return *sandbox;
}

void Watch(fixtures::Sandbox& sandbox)
{
    // The root is set before atexit is called: the static path is then older than the handler,
    // which therefore runs before the path is destroyed. The parent is taken so that what lies
    // beside the sandbox's directory is removed too.
    SandboxRoot() = fs::path(sandbox.Path()).parent_path();
    std::atexit(RemoveSandbox);
    std::at_quick_exit(ReportEnding);
}

// Surroundings() must come first, or this empties the directory in which the target was started.
void ClearDirectory()
{
    for (const auto& entry : fs::directory_iterator(fs::current_path()))
        fs::remove_all(entry.path());
}

void Put(std::string_view path, std::string_view bytes)
{
    const auto hostPath = dos::HostPath(path);
    Require(hostPath.has_value(), "the path has a host path");
    fs::create_directories(fs::path(*hostPath).parent_path());
    std::ofstream file(*hostPath, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushed before the check, so that a full disk is noticed here.
    Require(file.flush().good(), "the input is written to a file");
}

std::string_view Bytes(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

void Require(bool condition, std::string_view what)
{
    if (condition)
        return;
    std::fprintf(stderr, "Failed check: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

} // namespace fuzz

// Each target works in its sandbox, so the names of files and directories on the command line are
// made absolute first, and crashing inputs go to the directory in which the target was started.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    namespace fs = std::filesystem;
    static std::vector<std::string> arguments;
    bool artifactPrefix = false;
    for (int i = 0; i < *argc; ++i) {
        std::string argument = (*argv)[i];
        const auto flag = [&](std::string_view name) {
            return argument.starts_with(name) && argument.size() > name.size();
        };
        // The program's own name stays as it is. Started in /work, corpus becomes /work/corpus and
        // -dict=a.dict becomes -dict=/work/a.dict.
        if (i > 0 && !argument.starts_with('-')) {
            argument = fs::absolute(argument);
        } else {
            for (const std::string_view name :
                 {"-artifact_prefix=", "-exact_artifact_path=", "-dict=", "-features_dir="}) {
                if (flag(name)) {
                    argument =
                        std::string(name) + fs::absolute(argument.substr(name.size())).string();
                    artifactPrefix |= name == "-artifact_prefix=";
                }
            }
        }
        arguments.push_back(std::move(argument));
    }
    if (!artifactPrefix)
        arguments.push_back("-artifact_prefix=" + fs::current_path().string() + "/");
    // Filled only when arguments no longer grows, since growing can move the strings and their
    // characters. Both vectors are static because argv points into them after the return.
    static std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    *argc = static_cast<int>(arguments.size());
    *argv = pointers.data();
    return 0;
}
