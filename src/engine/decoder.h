#pragma once

#include "engine/bitmap.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace engine {

/// Decodes image files on a thread of its own, so that a picture that is about to be shown has its pixels by the time
/// it is first drawn. The frame loop never waits for it: pixels that are not ready when they are needed are decoded
/// in the calling thread.
class Decoder {
public:
    /// One file on its way. Dropping it cancels what has not begun.
    class Job;

    Decoder() = default;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder();

    std::shared_ptr<Job> queue(std::string file);

    /// The file's premultiplied pixels: decoded already, or decoded here if the thread has not finished it.
    static std::optional<Bitmap> take(Job& job);

    /// Whether the thread has finished the file, so that taking it costs nothing.
    static bool done(Job& job);

    /// The same, in the calling thread.
    static std::optional<Bitmap> decode(const std::string& file);

    /// How many files have been decoded in the callers' threads, by `decode` or by `take`, rather than ahead.
    static std::uint64_t decodedInPlace();

    /// Whether the thread has nothing queued and nothing in hand.
    bool idle();

private:
    void work(const std::stop_token& stop);
    static std::optional<Bitmap> decodeFile(const std::string& file);

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<std::shared_ptr<Job>> m_jobs;
    bool m_working = false;
    std::jthread m_thread; ///< last, so that it stops before the queue goes
};

} // namespace engine
