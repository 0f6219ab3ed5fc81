/*
 * Runs sox as a child process to make or encode sounds. synthesise reads raw floats from its
 * standard output, while encode feeds raw floats to its standard input and lets it write the
 * files. Both go through runSox, which uses files in memory instead of pipes, so that input can be
 * written in full beforehand and output read after the exit without blocking.
 */
#include "baker/sound/sox.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace baker {
namespace {

/// A file in memory that stands for a child's input or output.
class Buffer {
public:
    // Close-on-exec keeps the descriptor out of children, including those that other threads
    // start; the copies made by dup2 stay open.
    Buffer() : m_descriptor(memfd_create("sox", MFD_CLOEXEC)) {}
    ~Buffer() { close(m_descriptor); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    int descriptor() const { return m_descriptor; }
    // Opening this path gives a separate file position, so writing the input leaves the child's at
    // the start.
    Path path() const { return fmt::format("/proc/self/fd/{}", m_descriptor); }

private:
    int m_descriptor;
};

void appendWords(std::vector<std::string>& words, std::string_view text) {
    for (std::string word = takeWord(text); !word.empty(); word = takeWord(text))
        words.push_back(word);
}

/// Runs sox with repeatable noise and returns what it wrote.
std::string runSox(std::vector<std::string> arguments, std::string_view input) {
    arguments.insert(arguments.begin(), {"sox", "-R", "-V1"});
    // Points into the strings of arguments, which must stay unchanged until the child has started.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const Buffer in, out, errors;
    writeFile(in.path(), input);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out.descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors.descriptor(), STDERR_FILENO);
    pid_t child = 0;
    // Returns the error number instead of setting errno.
    const int refusal = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (refusal != 0)
        fail("cannot start sox: {}", std::strerror(refusal));

    int status = 0;
    // A status other than 0 covers both a failing exit code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0)
        fail("sox failed: {}", readFile(errors.path()));
    return readFile(out.path());
}

} // namespace

Samples synthesise(std::string_view effects) {
    std::vector<std::string> arguments;
    appendWords(arguments, fmt::format("-r {} -c 1 -n -t f32 - {}", kSampleRate, effects));
    const std::string bytes = runSox(arguments, "");
    // The division drops an incomplete float at the end.
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

void encode(const Samples& samples, int channels, const std::vector<Path>& files) {
    const std::string_view bytes(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float));
    for (const Path& file : files) {
        create_directories(file.parent_path());
        const char* quality = file.extension() == ".mp3" ? "96.7" : "3";
        std::vector<std::string> arguments;
        appendWords(arguments, fmt::format("-t f32 -r {} -c {} - -C {}", kSampleRate, channels, quality));
        // Added after the splitting, so a path with blanks stays one argument.
        arguments.push_back(absolute(file));
        runSox(arguments, bytes);
    }
}

} // namespace baker
