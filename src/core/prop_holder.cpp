/*
 * Keeps props sorted by stage and then by sequence, and applies them to a pose in that order.
 * addProp() empties the slot before it inserts, so a sequence number occurs at most once, and the
 * lookups and removals by number rely on that. Timers are animators that the object owns and that
 * m_anims also holds as Scoped handles, so dropping a handle ends its timer.
 */
#include "core/prop_holder.h"

#include "core/logging.h"
#include "core/system.h"

#include <algorithm>

namespace core {

// Animators that come from make() have no owner, so destroyOwned() would not reach those inside
// props; clearing the slots here ends them now and not when the memory is freed.
void PropHolder::dtor() {
    stopAllActions();
    Object::dtor();
}

bool PropHolder::addProp(int sequence, std::unique_ptr<PropBase> prop) {
    if (!alive())
        return false;
    removeProp(sequence);
    // Finds the first slot that sorts after the new prop. With 5 of an early stage and 2 of a
    // later one in place, a new 7 of the early stage goes between them.
    const auto later = std::ranges::find_if(m_props, [&](const Slot& slot) {
        return std::pair(slot.prop->stage(), slot.sequence) > std::pair(prop->stage(), sequence);
    });
    m_props.insert(later, {sequence, std::move(prop)});
    return true;
}

AnimBase& PropHolder::animate(int sequence, std::unique_ptr<PropBase> prop) {
    // Taken before the prop is moved away. It needs a prop with an animator; the solid ones go
    // straight to addProp().
    AnimBase& anim = *prop->firstAnim();
    addProp(sequence, std::move(prop));
    return anim;
}

PropBase* PropHolder::getProp(int sequence) const {
    const auto slot = std::ranges::find(m_props, sequence, &Slot::sequence);
    return slot == m_props.end() ? nullptr : slot->prop.get();
}

double PropHolder::getRotate() const {
    double turn = 0;
    for (const Slot& slot : m_props)
        if (const auto* rotation = dynamic_cast<const PropRotate*>(slot.prop.get()))
            turn += rotation->angle();
    return turn;
}

double PropHolder::getRotate(int sequence) const {
    const auto* rotation = dynamic_cast<const PropRotate*>(getProp(sequence));
    return rotation ? rotation->angle() : 0;
}

bool PropHolder::checkAddProp(int sequence) const {
    if (!hasProp(sequence))
        return true;
    if (System::getPlatform() != kPlatformIOS)
        FwLog("DrawingBase.addProp failed for having a prop in sequence " + std::to_string(sequence));
    return false;
}

bool PropHolder::removeProp(int sequence) {
    return std::erase_if(m_props, [sequence](const Slot& slot) { return slot.sequence == sequence; }) > 0;
}

bool PropHolder::removePropByID(const PropBase& prop) {
    const auto slot = std::ranges::find_if(m_props, [&prop](const Slot& each) { return each.prop.get() == &prop; });
    // The slot destroys its prop, so the caller's reference dangles once this has returned true.
    return slot != m_props.end() && removeProp(slot->sequence);
}

void PropHolder::setDebugNameByPropAndAnim(int sequence, const std::string& name) {
    PropBase* prop = getProp(sequence);
    if (!prop)
        return;
    prop->setDebugName(name);
    for (const Channel& channel : prop->channels()) {
        if (channel.anim())
            channel.anim()->setDebugName(name);
    }
}

void PropHolder::applyProps(Pose& pose) const {
    for (const Slot& slot : m_props)
        slot.prop->apply(pose);
}

AnimBase& PropHolder::schedule(std::function<void()> func, Millis perTime, Millis delayTime) {
    return startAction(kAnimRepeat, std::move(func), perTime, delayTime);
}

AnimBase& PropHolder::performWithDelay(std::function<void()> func, Millis delayTime) {
    // The wait is the length of a single run, not a delay before it.
    return startAction(kAnimNormal, std::move(func), delayTime, 0ms);
}

AnimBase& PropHolder::startAction(AnimKind kind, std::function<void()> func, Millis duration, Millis delay) {
    // On a dead object own() destroys the action at once, but the memory stays until
    // collectGarbage(), so the reference can still be returned.
    AnimBase& action = own<AnimDouble>(kind, 0, 1, duration, delay);
    // Handles of destroyed actions are null; dropping them at each start keeps the list from
    // growing.
    std::erase_if(m_anims, [](const Scoped<AnimBase>& anim) { return !anim; });
    m_anims.emplace_back(action);
    return action.setEvent({*this, std::move(func)});
}

AnimBase* PropHolder::getActionByTag(std::int64_t animID) const {
    // Compares getID(), whereas stopActionByTag() compares getTag(): the two numbers are not
    // interchangeable.
    const auto found = std::ranges::find_if(m_anims, [=](const auto& anim) { return anim && anim->getID() == animID; });
    return found == m_anims.end() ? nullptr : found->get();
}

void PropHolder::stopActionByTag(int tag) {
    const auto found = std::ranges::find_if(m_anims, [=](const auto& anim) { return anim && anim->getTag() == tag; });
    // Only the first action with the tag ends; others that share it run on.
    if (found != m_anims.end())
        m_anims.erase(found);
}

void PropHolder::stopAllActions() {
    m_props.clear();
    m_anims.clear();
}

void checkAndRemoveOneProp(PropHolder* node, int sequence) {
    if (node)
        node->removeProp(sequence);
}

} // namespace core
