#include "engine/decoder.h"

#include <atomic>

namespace engine {

namespace {

std::atomic<std::uint64_t> g_decodedInPlace{0};

} // namespace

class Decoder::Job {
public:
    explicit Job(std::string file) : m_file(std::move(file)) {}

    /// False when the job was taken or dropped before the thread came to it.
    bool start() {
        const std::scoped_lock lock(m_mutex);
        if (m_state != State::Queued)
            return false;
        m_state = State::Decoding;
        return true;
    }

    void finish(std::optional<Bitmap> bitmap) {
        const std::scoped_lock lock(m_mutex);
        if (m_state == State::Decoding) {
            m_bitmap = std::move(bitmap);
            m_state = State::Done;
        }
    }

    std::optional<Bitmap> take() {
        std::unique_lock lock(m_mutex);
        // Half decoded is no better than not begun: on a busy processor the decoding thread may wait longer for its
        // turn than the frame loop takes to decode the file itself.
        if (m_state != State::Done) {
            m_state = State::Taken;
            lock.unlock();
            return decode(m_file);
        }
        m_state = State::Taken;
        return std::exchange(m_bitmap, std::nullopt);
    }

    bool done() {
        const std::scoped_lock lock(m_mutex);
        return m_state == State::Done;
    }

    const std::string& file() const { return m_file; }

private:
    enum class State { Queued, Decoding, Done, Taken };

    const std::string m_file;
    std::mutex m_mutex;
    State m_state = State::Queued;
    std::optional<Bitmap> m_bitmap;
};

Decoder::~Decoder() {
    if (m_thread.joinable()) {
        m_thread.request_stop();
        m_wake.notify_all();
    }
}

std::shared_ptr<Decoder::Job> Decoder::queue(std::string file) {
    auto job = std::make_shared<Job>(std::move(file));
    const std::scoped_lock lock(m_mutex);
    if (!m_thread.joinable())
        m_thread = std::jthread([this](const std::stop_token& stop) { work(stop); });
    m_jobs.push_back(job);
    m_wake.notify_one();
    return job;
}

std::optional<Bitmap> Decoder::take(Job& job) {
    return job.take();
}

bool Decoder::done(Job& job) {
    return job.done();
}

std::optional<Bitmap> Decoder::decode(const std::string& file) {
    g_decodedInPlace.fetch_add(1, std::memory_order_relaxed);
    return decodeFile(file);
}

std::uint64_t Decoder::decodedInPlace() {
    return g_decodedInPlace.load(std::memory_order_relaxed);
}

std::optional<Bitmap> Decoder::decodeFile(const std::string& file) {
    auto bitmap = Bitmap::load(file);
    if (bitmap)
        bitmap->premultiply();
    return bitmap;
}

void Decoder::work(const std::stop_token& stop) {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(m_mutex);
            if (!m_wake.wait(lock, stop, [this] { return !m_jobs.empty(); }))
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
            m_working = true;
        }
        // Held by the queue alone, it is for a picture that has gone.
        if (job.use_count() > 1 && job->start())
            job->finish(decodeFile(job->file()));
        const std::scoped_lock lock(m_mutex);
        m_working = false;
    }
}

bool Decoder::idle() {
    const std::scoped_lock lock(m_mutex);
    return m_jobs.empty() && !m_working;
}

} // namespace engine
