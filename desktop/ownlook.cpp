#include "desktop/ownlook.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

using namespace Qt::StringLiterals;

namespace {

// Fusion's palette on a light desktop. Fusion's own standardPalette() is no
// help here: it turns dark as soon as the desktop asks for a dark look.
QPalette lightFusionPalette()
{
    const QColor window(239, 239, 239);
    const QColor dark = window.darker(150);
    const QColor mid = window.darker(130);
    const QColor shadow = dark.darker(135);
    const QColor highlight(48, 140, 198);
    const QColor disabledText(190, 190, 190);
    QColor placeholder(Qt::black);
    placeholder.setAlpha(128);

    QPalette colours(Qt::black, window, window.lighter(150), dark, mid, Qt::black, Qt::white);
    colours.setColor(QPalette::Midlight, mid.lighter(110));
    colours.setColor(QPalette::Button, window);
    colours.setColor(QPalette::Shadow, shadow);
    colours.setColor(QPalette::HighlightedText, Qt::white);
    colours.setColor(QPalette::PlaceholderText, placeholder);
    colours.setColor(QPalette::Active, QPalette::Highlight, highlight);
    colours.setColor(QPalette::Inactive, QPalette::Highlight, highlight);
    colours.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    colours.setColor(QPalette::Disabled, QPalette::Text, disabledText);
    colours.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
    colours.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
    colours.setColor(QPalette::Disabled, QPalette::Base, window);
    colours.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    colours.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
    return colours;
}

// Marks every role of every group as the application's own: Qt fills a role
// left unset from the desktop's palette again whenever the desktop's theme
// changes while the game runs.
QPalette everyRoleOwn(QPalette palette)
{
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            palette.setBrush(group, QPalette::ColorRole(role), palette.brush(group, QPalette::ColorRole(role)));
    return palette;
}

} // namespace

void keepOwnLook(const QFont &font)
{
    // The style first: a new style hands the application its palette.
    QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
    QApplication::setPalette(everyRoleOwn(lightFusionPalette()));
    // Set explicitly, it stays when the desktop's font changes.
    QApplication::setFont(font);
}
