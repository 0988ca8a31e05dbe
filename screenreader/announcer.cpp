#include "screenreader/announcer.h"

#include "speech/spokennews.h"

#include <QAccessible>
#include <QTimer>

namespace {

// A point at the top left of its parent that neither a player nor the mouse
// notices.
void makeUnseen(QWidget *widget)
{
    widget->setGeometry(0, 0, 1, 1);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setFocusPolicy(Qt::NoFocus);
}

} // namespace

NewsBar::NewsBar(QWidget *window)
    : QWidget(window)
{
    makeUnseen(this);
    // Shown with the first news: the window starts with its own widgets only.
    hide();
}

Announcer::Announcer(QWidget *window)
    : QWidget(new NewsBar(window))
{
    makeUnseen(this);
    hide();
}

void Announcer::announce(const QString &news)
{
    if (news.isEmpty())
        return;
    if (m_told.isEmpty())
        QTimer::singleShot(0, this, &Announcer::sayWhatWasTold);
    m_told << news;
}

void Announcer::sayWhatWasTold()
{
    m_news = SpokenNews::joinedNews(m_told);
    m_told.clear();
    // Appearing is what a reader says; the name it reads is the news.
    hide();
    parentWidget()->show();
    show();
    emit announced(m_news);
}
