/*
 * Combines what the build allows with a process-wide switch that can only turn it off.
 */
#include "engine/qt/QmlInternals.h"

namespace tindral {

namespace {

bool turnedOff = false;

} // namespace

bool QmlInternals::available() {
    return TINDRAL_QML_INTERNALS;
}

bool QmlInternals::inUse() {
    return available() && !turnedOff;
}

void QmlInternals::setInUse(bool use) {
    turnedOff = !use;
}

} // namespace tindral
