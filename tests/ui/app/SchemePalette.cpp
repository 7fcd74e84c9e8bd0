// Prints the application's palette, every colour of every group, one a line, after the game's own set-up.
// Usage: gemrow-scheme-palette [--built <kdeglobals>]: with --built, first gives the application the palette the
// tests build from that scheme.
#include "ColourSchemes.h"
#include "GameApplication.h"

#include <QApplication>
#include <QMetaEnum>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    const bool built = argc == 3 && std::strcmp(argv[1], "--built") == 0;
    if (argc != (built ? 3 : 1)) {
        std::fprintf(stderr, "usage: gemrow-scheme-palette [--built <kdeglobals>]\n");
        return 2;
    }
    QApplication app(argc, argv);
    gemrow::SetUpApplication(app);
    if (built)
        gemrow::test::UseSchemePalette(gemrow::test::KdeSchemePalette(QString::fromLocal8Bit(argv[2])));

    const QPalette palette = QApplication::palette();
    const QMetaEnum groups = QMetaEnum::fromType<QPalette::ColorGroup>();
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            if (role != QPalette::NoRole)
                std::printf("%s %s %s\n", groups.valueToKey(group), roles.valueToKey(role),
                            qPrintable(palette.color(group, QPalette::ColorRole(role)).name(QColor::HexArgb)));
    return 0;
}
