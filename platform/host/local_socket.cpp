/*
 * Passes whole messages between processes of one user through a socket named in the file system. A
 * LocalListener binds the path and accepts, LocalConnection::Open connects to it, and either side
 * drops a peer whose effective user differs from its own. The sockets do not block, so waiting is
 * done by WaitForInput.
 */
#include "platform/host/local_socket.h"

#include "platform/host/file_system.h"
#include "platform/host/process.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace host {
namespace {

Descriptor NewSocket()
{
    // SOCK_SEQPACKET keeps message boundaries, so one recv takes one message.
    return Descriptor(socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

// Connects or binds; the answer is an errno value.
int Address(decltype(bind) call, const Descriptor& socket, const std::string& path)
{
    sockaddr_un address{.sun_family = AF_UNIX};
    // Equality is refused too, which leaves room for the final zero that the initialised address
    // already holds.
    if (path.size() >= sizeof address.sun_path)
        return ENAMETOOLONG;
    path.copy(address.sun_path, path.size());
    const auto* generic = reinterpret_cast<const sockaddr*>(&address);
    return call(socket.Number(), generic, sizeof address) == 0 ? 0 : errno;
}

// The C library declares bind noexcept but not connect. As that is part of a function's type, this
// wrapper is what fits Address's parameter.
int Connect(int socket, const sockaddr* address, socklen_t size) noexcept
{
    return connect(socket, address, size);
}

bool PeerIsThisUser(const Descriptor& socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(socket.Number(), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == geteuid();
}

int RemoveStaleSocket(const std::string& path)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return 0;
    if (!S_ISSOCK(status.st_mode))
        return EEXIST;
    if (status.st_uid != geteuid())
        return EACCES;
    // A refused connection means that the file has outlived its listener. Any other result,
    // success included, counts as in use.
    if (Address(Connect, NewSocket(), path) != ECONNREFUSED)
        return EADDRINUSE;
    return Remove(path);
}

} // namespace

std::optional<LocalConnection> LocalConnection::Open(const std::string& path)
{
    Descriptor socket = NewSocket();
    if (Address(Connect, socket, path) != 0 || !PeerIsThisUser(socket))
        return std::nullopt;
    return LocalConnection(std::move(socket));
}

bool LocalConnection::Send(std::span<const std::uint8_t> message)
{
    // Without MSG_NOSIGNAL, sending to a closed peer would raise SIGPIPE, which ends the program
    // by default.
    return send(Number(), message.data(), message.size(), MSG_NOSIGNAL) == std::ssize(message);
}

std::optional<std::vector<std::uint8_t>> LocalConnection::Receive(Milliseconds limit)
{
    using std::chrono::steady_clock;
    // A signal must not lose the answer: the program still needs the connection for its ending.
    const auto deadline = steady_clock::now() + limit;
    // With a limit of 500 ms and a signal after 200, the next wait is 300. Rounding up keeps a
    // last fraction of a millisecond from becoming 0.
    for (auto left = limit; left.count() > 0 && !WaitForInput(std::array{Number()}, left);)
        left = ceil<Milliseconds>(deadline - steady_clock::now());

    std::vector<std::uint8_t> message(LongestMessage);
    // MSG_TRUNC reports the full length of the message, so one that is too long is rejected and
    // not cut.
    const ssize_t size = recv(Number(), message.data(), message.size(), MSG_TRUNC);
    if (size <= 0 || size > std::ssize(message))
        return std::nullopt;
    message.resize(size);
    return message;
}

bool LocalConnection::HasInput() const
{
    return WaitForInput(std::array{Number()}, {});
}

int LocalListener::Open(const std::string& path)
{
    // For "/run/a/s" this is 7, and the directory is "/run/a/.". Without a slash, npos + 1 wraps
    // to 0 and the directory is ".".
    const std::size_t name = path.rfind('/') + 1;
    const auto directory = RealPath(path.substr(0, name) + ".");
    if (!directory)
        return ENOENT;

    // Of two processes that start together, the second must find the first one listening.
    const Descriptor lock(open(directory->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!lock.IsOpen() || flock(lock.Number(), LOCK_EX) != 0)
        return errno;
    if (const int error = RemoveStaleSocket(path))
        return error;

    socket = NewSocket();
    // The file gets the permissions that the socket has when it is bound.
    if (fchmod(Number(), S_IRUSR | S_IWUSR) != 0)
        return errno;
    if (const int error = Address(bind, socket, path))
        return error;
    // Set only after bind succeeds, so Close does not unlink a file that this object failed to
    // create. The resolved path still holds after a change of directory.
    file = *directory + "/" + path.substr(name);
    return listen(Number(), SOMAXCONN) == 0 ? 0 : errno;
}

void LocalListener::Adopt()
{
    // Linux shows a connecting peer the credentials recorded at listen, so repeating the call
    // records those of the present process.
    listen(Number(), SOMAXCONN);
}

void LocalListener::Close()
{
    // The exchange empties the name, so a second Close cannot remove a file that another listener
    // has made since.
    if (!file.empty())
        unlink(std::exchange(file, {}).c_str());
    socket = Descriptor();
}

std::optional<LocalConnection> LocalListener::Accept()
{
    // On Linux an accepted socket does not inherit these flags from the listener.
    Descriptor client(accept4(Number(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (!client.IsOpen() || !PeerIsThisUser(client))
        return std::nullopt;
    return LocalConnection(std::move(client));
}

std::optional<std::string> PrivateDirectory(const std::string& name)
{
    // After a change of user the setting may still name the former user's directory.
    const auto runtime = GetSetting("XDG_RUNTIME_DIR");
    const auto parent = runtime ? StatusOf(*runtime) : std::nullopt;
    const std::string directory = parent && parent->Owner == geteuid()
                                      ? *runtime + "/" + name
                                      : "/tmp/" + name + "-" + std::to_string(geteuid());
    // The result is ignored because the directory may already exist; the checks below decide. They
    // use lstat, so a symbolic link fails, and mode 0700 passes while 0750 does not.
    mkdir(directory.c_str(), S_IRWXU);
    struct stat status {};
    if (lstat(directory.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != geteuid() || (status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return std::nullopt;
    return directory;
}

} // namespace host
