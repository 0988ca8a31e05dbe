// The window's Japanese text is set in IPA P Gothic's own file whatever the
// locale calls the family. Under ja_JP.UTF-8 (as ctest runs this) Qt names
// it IPA Pゴシック; a look for IPAPGothic among Qt's names once missed it
// there, and the window took another Japanese face that re-wrapped and cut
// its captions.

#include "window/windowlayout.h"

#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QTest>

#include <set>

using namespace Qt::StringLiterals;
using WindowFont::FontSpec;

Q_DECLARE_METATYPE(FontSpec)

namespace {
// Where Debian's fonts-ipafont-gothic puts IPA P Gothic.
const QString IpaPGothicFile = u"/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"_s;
} // namespace

class WindowFontTest : public QObject
{
    Q_OBJECT
private slots:
    void japaneseTextIsSetInIpaPGothicsFile_data();
    void japaneseTextIsSetInIpaPGothicsFile();
};

// A row for each size and style the layout tables give a text.
void WindowFontTest::japaneseTextIsSetInIpaPGothicsFile_data()
{
    QTest::addColumn<FontSpec>("style");
    std::set<std::tuple<double, bool, bool>> seen;
    const auto addRow = [&seen](const FontSpec &style) {
        if (style.points == 0 || !seen.insert({style.points, style.bold, style.italic}).second)
            return;
        QTest::addRow("%g-point%s%s text is set in IPA P Gothic's file", style.points,
                      style.bold ? " bold" : "", style.italic ? " italic" : "")
            << style;
    };
    for (const auto &row : WindowLayout::labelRows())
        addRow(row.font);
    for (const auto &row : WindowLayout::textBoxRows())
        addRow(row.font);
    for (const auto &row : WindowLayout::buttonRows())
        addRow(row.font);
}

void WindowFontTest::japaneseTextIsSetInIpaPGothicsFile()
{
    QFETCH(FontSpec, style);
    if (!QFile::exists(IpaPGothicFile))
        QFAIL(qPrintable(IpaPGothicFile + u" is missing: tools/install-dependencies installs it"_s));
    const QFont font = WindowFont::windowFont(style);
    // The face Qt draws Japanese with, and the file's own: the same font
    // carries the same naming table, whatever its family is called here.
    const QRawFont drawn = QRawFont::fromFont(font, QFontDatabase::Japanese);
    const QRawFont ipa(IpaPGothicFile, font.pixelSize());
    QVERIFY(ipa.isValid());
    QVERIFY2(drawn.fontTable("name") == ipa.fontTable("name"),
             qPrintable(u"the window asked for \"%1\" and got \"%2\", not IPA P Gothic (\"%3\")"_s
                            .arg(font.family(), drawn.familyName(), ipa.familyName())));
}

QTEST_MAIN(WindowFontTest)
#include "tst_windowfont.moc"
