// The main window's form table, as JSON for the tests that drive the real program from Python: the
// caption, the client size, each control with its texts, its names for screen readers and its
// colours in the form's own look, the tab order, and what a screen reader is told of a result.
// Run when the tests are built; writes the file named by its one argument.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cstdio>
#include <string_view>

#include <pendulix/rules/form_colours.h>
#include <pendulix/rules/form_definition.h>
#include <pendulix/rules/front_end.h>
#include <pendulix/rules/result_announcement.h>

namespace {

using namespace pendulix;

QString Text(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QString Name(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QJsonArray Colour(Rgb colour) {
    return {colour.Red, colour.Green, colour.Blue};
}

QString KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label:
            return QStringLiteral("label");
        case ControlKind::Edit:
            return QStringLiteral("edit");
        case ControlKind::Button:
            return QStringLiteral("button");
    }
    return {};
}

QJsonObject Control(const ControlDefinition& control) {
    // The Qt window's own look, while the desktop asks for no more contrast, is the form's.
    const ControlColours colours = ColoursOf(control, ContrastRequest::None, DesignSystemColours);
    const Rect& bounds = control.Bounds;
    return {
        {"name", Name(control.Name)},
        {"kind", KindName(control.Kind)},
        {"bounds", QJsonArray{bounds.Left, bounds.Top, bounds.Width, bounds.Height}},
        {"text", Text(control.Text)},
        {"accessibleName", Text(control.AccessibleName)},
        {"labelFor", Name(control.LabelFor)},
        {"enabled", control.Enabled},
        {"colours",
         QJsonObject{{"text", Colour(colours.Text)}, {"background", Colour(colours.Background)}}},
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.json\n", argv[0]);
        return 2;
    }
    const FormDefinition& form = Form17Definition;
    QJsonArray controls, tabOrder;
    for (const ControlDefinition& control : form.Controls)
        controls.append(Control(control));
    for (const std::size_t index : TabStopsInOrder(form))
        tabOrder.append(Name(form.Controls[index].Name));
    // The result is named as its field is; the marker stands where the result goes.
    const QString marker = QStringLiteral("{result}");
    ResultAnnouncement announcement(DefinedControl(form, "Edit4").AccessibleName);
    const QJsonObject table{
        {"caption", Text(form.Caption)},
        {"clientSize", QJsonArray{form.ClientSize.Width, form.ClientSize.Height}},
        {"controls", controls},
        {"tabOrder", tabOrder},
        {"resultAnnounced", Text(announcement.Calculated(marker.toStdU16String()))},
    };
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(QJsonDocument(table).toJson()) < 0) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
