#include "toolkit/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// On the accessibility bus a notification named by its text: screen readers speak it when it
// appears.
class CAccessibleAnnouncer : public QAccessibleWidget {
public:
    explicit CAccessibleAnnouncer(QWidget* pWidget)
        : QAccessibleWidget(pWidget, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* AnnouncerFactory(const QString& className, QObject* pObject) {
    if (className == QLatin1String("CAnnouncer") && pObject != nullptr && pObject->isWidgetType()) {
        return new CAccessibleAnnouncer(static_cast<QWidget*>(pObject));
    }
    return nullptr;
}

} // namespace

CAnnouncer::CAnnouncer(QWidget* pParent, int nPauseMs) : QLabel(pParent) {
    static const bool s_bFactory = [] {
        QAccessible::installFactory(AnnouncerFactory);
        return true;
    }();
    static_cast<void>(s_bFactory);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    // In the tree, not on screen: the text is shown where it belongs already.
    setFixedSize(1, 1);
    setStyleSheet(QStringLiteral("color: transparent; background: transparent;"));
    hide();
    m_pause.setSingleShot(true);
    m_pause.setInterval(nPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &CAnnouncer::Speak);
}

void CAnnouncer::Announce(const QString& text) {
    m_strPending = text;
    m_pause.start();
}

void CAnnouncer::AnnounceNow(const QString& text) {
    m_strPending = text;
    m_strSpoken.clear();
    Speak();
}

void CAnnouncer::Speak() {
    m_pause.stop();
    if (m_strPending == m_strSpoken || m_strPending.isEmpty()) {
        return;
    }
    m_strSpoken = m_strPending;
    setText(m_strSpoken);
    // Appearing is what makes a notification heard.
    hide();
    show();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
