#include "window/announcer.h"

#include <QAccessible>
#include <QTimer>

using namespace Qt::StringLiterals;

Announcer::Announcer(QWidget *window)
    : QWidget(window)
{
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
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
    m_news = m_told.join(u"　"_s);
    m_told.clear();
    // Appearing is what a reader says; the name it reads is the news.
    hide();
    show();
    emit announced(m_news);
}
