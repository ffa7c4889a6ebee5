import QtQuick

// A component on the enclosing Node. The properties declared on it are the component's fields.
QtObject {
    property string type
    property bool startsEnabled: true

    signal called(string handler, var value)

    function call(handler, value) {
        called(handler, value);
    }
}
