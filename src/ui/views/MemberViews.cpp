/*
 * Registers the shared bases of view members with the engine.
 */
#include "ui/views/MemberViews.h"

namespace kavo {

KAVO_REGISTER(ViewMember, TextMember, ImageMember, ActiveMember, PresenceMember)

} // namespace kavo

#include "moc_MemberViews.cpp"
