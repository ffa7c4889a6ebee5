import QtQuick

Script {
    type: "Camera"
}
