/*
 * Compares the calls written in QML files with the handlers that live script components offer. It
 * walks the object tree for its QML contexts, reads the file behind each context, and evaluates
 * the caller's name in that context to reach its component. A name that leads to no component is
 * passed over, not reported.
 */
#include "driver/qt/HandlerCheck.h"

#include "engine/qt/SignalRelay.h"
#include "engine/qt/Visual.h"

#include <QFile>
#include <QQmlContext>
#include <QQmlExpression>
#include <QRegularExpression>

namespace drive {

using namespace tindral;

namespace {

/// What a `Repeater` makes is among the child items only, and a `Script` among the children only.
void collectContexts(QObject& object, QSet<QObject*>& seen, QSet<QQmlContext*>& contexts) {
    // A visual child is often both a child and a child item; without this its subtree would be
    // walked twice or more.
    if (seen.contains(&object))
        return;
    seen << &object;
    if (QQmlContext* context = qmlContext(&object))
        contexts << context;
    for (QObject* child : object.children())
        collectContexts(*child, seen, contexts);
    if (const auto* item = qobject_cast<QQuickItem*>(&object))
        for (QQuickItem* child : item->childItems())
            collectContexts(*child, seen, contexts);
}

/// Null also for a name that is only known further in, as inside a delegate, whose own context will find it.
Ref<Component> componentNamed(QQmlContext& context, const QString& name) {
    const auto* script = QQmlExpression(&context, nullptr, name).evaluate().value<QObject*>();
    const auto* relay = script ? script->findChild<SignalRelay*>({}, Qt::FindDirectChildrenOnly) : nullptr;
    return relay ? relay->component : nullptr;
}

} // namespace

std::vector<std::string> findUnhandledCalls(const SceneObject& root) {
    static const QRegularExpression callPattern(R"re(([\w.]+)\.call\(\s*"(\w+)")re");
    QSet<QObject*> seen;
    QSet<QQmlContext*> contexts;
    collectContexts(root.visual().item(), seen, contexts);

    // Several objects made from one file have contexts of their own and give the same sentence;
    // the set keeps one of each, sorted.
    std::set<std::string> problems;
    for (QQmlContext* context : contexts) {
        QFile file(context->baseUrl().toLocalFile());
        // The name is empty where the context's address is no local file.
        if (file.fileName().isEmpty() || !file.open(QFile::ReadOnly))
            continue;
        // From `shop.call("Buy", 3)` this takes `shop` and `Buy`; the arguments are not looked at.
        for (const auto& call : callPattern.globalMatch(QString::fromUtf8(file.readAll()))) {
            const auto component = componentNamed(*context, call.captured(1));
            if (component && !component->hasHandler(call.captured(2).toStdString()))
                problems.insert(fmt::format("{}: {} has no handler {}", context->baseUrl().fileName().toStdString(),
                                            call.captured(1).toStdString(), call.captured(2).toStdString()));
        }
    }
    return {problems.begin(), problems.end()};
}

} // namespace drive
