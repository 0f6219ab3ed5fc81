#include "core/anim_scheduler.h"

#include "core/anim.h"

namespace core {

void AnimScheduler::add(AnimBase& anim, Millis due) {
    m_queue.push_back({due, anim.getID(), &anim});
    settle(m_queue.size() - 1, m_queue.back());
}

void AnimScheduler::remove(AnimBase& anim) {
    const std::size_t place = *std::exchange(anim.m_queuePlace, std::nullopt);
    const Entry last = m_queue.back();
    m_queue.pop_back();
    if (place < m_queue.size())
        settle(place, last);
}

void AnimScheduler::fireUntil(Millis now) {
    while (!m_queue.empty() && m_queue.front().due <= now) {
        AnimBase& anim = *m_queue.front().anim;
        remove(anim);
        anim.endPeriod();
    }
}

void AnimScheduler::destroyAll() {
    while (!m_queue.empty()) {
        AnimBase& anim = *m_queue.back().anim;
        remove(anim);
        anim.destroy();
    }
}

void AnimScheduler::put(std::size_t place, const Entry& entry) {
    m_queue[place] = entry;
    entry.anim->m_queuePlace = place;
}

void AnimScheduler::settle(std::size_t place, Entry entry) {
    while (place > 0 && entry.before(m_queue[(place - 1) / 2])) {
        put(place, m_queue[(place - 1) / 2]);
        place = (place - 1) / 2;
    }
    for (std::size_t child = 2 * place + 1; child < m_queue.size(); child = 2 * place + 1) {
        if (child + 1 < m_queue.size() && m_queue[child + 1].before(m_queue[child]))
            ++child;
        if (!m_queue[child].before(entry))
            break;
        put(place, m_queue[child]);
        place = child;
    }
    put(place, entry);
}

} // namespace core
