#pragma once

#include <QStringList>
#include <QWidget>

// Tells a screen reader news that no focused name carries: what a placement
// did, a set-up, the puzzle number stepped, the answer shown or hidden, the
// time asked for. Orca 43 says an object of the notification role when it
// appears, wherever the focus is, and ignores or garbles every other way of
// telling news (a focused box's new name, a new description, focus again on
// the same object); so the announcer is such an object, holding the news as
// a label (which Orca also flashes on a braille display and keeps in its
// notification history), shown anew for each. It draws nothing, takes no
// click and no focus: only a screen reader finds it.
//
// News told while one key or click is handled is said together, once that
// is done, as one utterance: a reader cuts off a notification with the next.
//
// Orca says "通知" (notification) before each, some two hundred times a
// game, unless the notification lies in a status bar: the announcer lies in
// a NewsBar, which a screen reader finds as one.
class Announcer : public QWidget
{
    Q_OBJECT
public:
    explicit Announcer(QWidget *window);

    // Adds news to what is said once the current event is handled.
    void announce(const QString &news);

    // What was said last (empty before anything was).
    const QString &news() const { return m_news; }

signals:
    // The news is being said.
    void announced(const QString &news);

private:
    void sayWhatWasTold();

    QStringList m_told; // not yet said
    QString m_news;
};

// The announcer's status bar: a point at the window's top left that draws
// nothing, takes no click and no focus, hidden until the first news.
class NewsBar : public QWidget
{
    Q_OBJECT
public:
    explicit NewsBar(QWidget *window);
};
