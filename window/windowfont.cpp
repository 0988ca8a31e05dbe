#include "window/windowfont.h"

#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace WindowFont {

namespace {

// The game's own face first, then its free counterpart, then other Japanese
// Gothics a desktop may have: proportional ones, as the game's face is,
// before those that set every kana full width. Each by its English name,
// which fontconfig knows it by in every locale, and so does Qt (as another
// name of the family where the locale's language gives it its own).
constexpr const char *PreferredFamilies[] = {"MS PGothic", "IPAPGothic", "TakaoPGothic",
                                             "VL PGothic", "Noto Sans CJK JP",
                                             "Source Han Sans JP", "IPAGothic"};

struct FcDeleter {
    void operator()(FcPattern *pattern) const { FcPatternDestroy(pattern); }
    void operator()(FcObjectSet *objects) const { FcObjectSetDestroy(objects); }
    void operator()(FcFontSet *fonts) const { FcFontSetDestroy(fonts); }
};
template<typename T>
using FcOwned = std::unique_ptr<T, FcDeleter>;

const FcChar8 *fcText(const char *text) { return reinterpret_cast<const FcChar8 *>(text); }

// Every name of the family of a font fontconfig has, in every language.
QStringList familyNames(const FcPattern *font)
{
    QStringList names;
    FcChar8 *name = nullptr;
    for (int k = 0; FcPatternGetString(font, FC_FAMILY, k, &name) == FcResultMatch; ++k)
        names += QString::fromUtf8(reinterpret_cast<const char *>(name));
    return names;
}

// The families fontconfig has for Japanese text, each with all its names.
// One listing, of the family names alone: no font file is opened.
std::vector<QStringList> japaneseFamilies()
{
    const FcOwned<FcPattern> japanese(FcNameParse(fcText(":lang=ja")));
    const FcOwned<FcObjectSet> family(FcObjectSetBuild(FC_FAMILY, nullptr));
    const FcOwned<FcFontSet> fonts(FcFontList(nullptr, japanese.get(), family.get()));
    std::vector<QStringList> families;
    for (int i = 0; fonts && i < fonts->nfont; ++i)
        families.push_back(familyNames(fonts->fonts[i]));
    return families;
}

// Chosen once: a family that is not installed makes Qt ask fontconfig for
// substitutes, for every font of every control.
QString japaneseFamily()
{
    static const QString family = [] {
        const std::vector<QStringList> installed = japaneseFamilies();
        for (const char *preferred : PreferredFamilies)
            for (const QStringList &names : installed)
                if (names.contains(QLatin1StringView(preferred), Qt::CaseInsensitive))
                    return QString::fromLatin1(preferred);
        for (const QStringList &names : installed) // any other Japanese sans
            for (const QString &name : names)
                if (name.contains(u"Gothic"_s) || name.contains(u"Sans"_s))
                    return name;
        return QString();
    }();
    return family;
}

// Whether fontconfig resolves families for English in this locale (as in
// C, C.UTF-8 and en_US.UTF-8).
bool resolvesForEnglish()
{
    FcStrSet *const languages = FcGetDefaultLangs();
    FcStrList *const list = FcStrListCreate(languages);
    const FcChar8 *const first = FcStrListNext(list);
    const bool english = first && QByteArrayView(reinterpret_cast<const char *>(first)) == "en";
    FcStrListDone(list);
    FcStrSetDestroy(languages);
    return english;
}

// The toolkit's default family (a generic one, Sans Serif) as fontconfig
// resolves it for English; empty where the toolkit resolves it so itself.
// Resolved for the locale's language it becomes a Japanese face under
// ja_JP, and the ▲ and ▼ it sets would change with the locale.
QString latinDefaultFamily()
{
    static const QString family = [] {
        if (resolvesForEnglish())
            return QString();
        const FcOwned<FcPattern> pattern(FcPatternCreate());
        FcPatternAddString(pattern.get(), FC_FAMILY, fcText(toolkitFont().family().toUtf8()));
        FcPatternAddString(pattern.get(), FC_LANG, fcText("en"));
        FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        FcResult result;
        const FcOwned<FcPattern> match(FcFontMatch(nullptr, pattern.get(), &result));
        const QStringList names = match ? familyNames(match.get()) : QStringList();
        return names.isEmpty() ? QString() : names.first();
    }();
    return family;
}

} // namespace

QFont toolkitFont()
{
    QFont font(u"Sans Serif"_s, 9);
    // Set, so that nothing of a desktop's font comes through.
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    return font;
}

QFont windowFont(const FontSpec &style)
{
    if (style.points == 0) {
        QFont font = toolkitFont();
        if (!latinDefaultFamily().isEmpty())
            font.setFamily(latinDefaultFamily());
        return font;
    }
    QFont font;
    if (!japaneseFamily().isEmpty())
        font.setFamily(japaneseFamily());
    // Sized in pixels as at 96 dots per inch, like every place in the tables,
    // so texts fit their boxes whatever DPI the X server reports.
    font.setPixelSize(qRound(style.points * 96 / 72));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return font;
}

} // namespace WindowFont
