import QtQuick
import Tindral

// A component on the enclosing Node. The properties declared on it are the component's fields; `type` names the
// component and `startsEnabled` says whether it starts enabled. `call(handler, value)` calls one of its handlers.
ScriptObject {
}
