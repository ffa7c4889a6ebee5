#pragma once

namespace tindral {

/// Writes a C++ item's field and emits the property's change signal, unless the field already holds the value; says
/// whether it changed.
template <typename Item, typename T, typename Signal>
bool changeProperty(Item& item, T& field, const T& value, Signal changed) {
    if (field == value)
        return false;
    field = value;
    (item.*changed)();
    return true;
}

} // namespace tindral
