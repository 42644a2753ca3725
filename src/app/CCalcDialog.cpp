/*
 * Runs the main window: it builds the buttons, menu and count fields around the section table and
 * carries out the file, print, export and settings commands. A menu item, a button or a key ends
 * in a member handler run inside an out-of-memory guard; keys go through the command's QAction,
 * whose enabled state decides whether they act. The project, the table rows, the file path, the
 * undo history, the caption and the command states describe one document, so a handler that
 * replaces the project has to bring them all into step. Unsaved changes are asked about before a
 * new project, an opened file or the exit discards them.
 */
#include "app/CCalcDialog.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cerrno>
#include <filesystem>

#include "app/CaptionBand.h"
#include "app/Commands.h"
#include "app/InstallLayout.h"
#include "app/OutOfMemory.h"
#include "app/ProjectSnapshot.h"
#include "app/SettingsFile.h"
#include "app/WindowMessages.h"
#include "platform/FileMessages.h"
#include "dxf/ExportDrawing.h"
#include "model/NumberFormat.h"
#include "model/PartProgress.h"
#include "model/Project.h"
#include "platform/UiServices.h"
#include "ui/CAboutDlg.h"
#include "ui/DialogControls.h"
#include "ui/DialogUnits.h"

using dunmalet::OpenOutcome;
using dunmalet::OpenProjectFromPath;
using dunmalet::PartProgress;
using dunmalet::Progress;
using dunmalet::Project;
using dunmalet::SaveOutcome;
using dunmalet::SaveProjectToPath;
using dunmalet::Section;
using dunmalet::kExportCannotCreate;
using dunmalet::kExportStopped;
namespace numberformat = dunmalet::numberformat;

namespace {

constexpr int kClientWidth = 1124;   // 749 dialog units
constexpr int kClientHeight = 627;   // 386 dialog units
// The table gets 627 - 108 - 25 = 494 pixels and ends at 602. The count fields, at 372 dialog
// units, begin near pixel 604 (372 * 627 / 386), just below it.
constexpr int kTableTop = 108;
constexpr int kTableBottomGap = 25;

// SetCommandState looks these up with at(), which throws for an id without an action, so an id
// added to either command list also needs an item in BuildMenu.
const std::initializer_list<int> kSectionCommands = {cmd::kDeleteSection, cmd::kCopySection,
                                                     cmd::kShowResults,   cmd::kPrintCalculation,
                                                     cmd::kEditSection,   cmd::kShowScheme};
// Unlike the section commands, these do not depend on a selected row, so SetCommandState leaves
// them alone when just the selection changes.
const std::initializer_list<int> kProjectCommands = {cmd::kSaveProjectAs, cmd::kNewProject,
                                                     cmd::kExportDxf, cmd::kPrintTable,
                                                     cmd::kCheckReinforcement, cmd::kSaveProject,
                                                     cmd::kExportCsv, cmd::kShowDrawing, cmd::kExportIfc};
// The "Добавить" button is left out on purpose: it has to work in an empty project.
const std::initializer_list<int> kBoundButtons = {button::kEdit,  button::kCopy,    button::kDelete,
                                                  button::kPrint, button::kResults, button::kScheme};

}  // namespace

CCalcDialog::CCalcDialog(Project& project, UiServices& services, QWidget* parent)
    : QDialog(parent), project_(project), services_(services), recent_(services.ConfigDir())
{
    // CustomizeWindowHint switches off the default title bar set, so what is wanted is listed one
    // by one. There is no maximize button, in keeping with the fixed size set below.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(kTitle));
    setFont(du::DialogFont());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    // The layout puts the menu bar above the client widget, so kClientHeight and the positions
    // inside the client do not include it.
    layout->setMenuBar(menuBar_);
    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight);
    layout->addWidget(client);

    BuildButtons(client);
    BuildCaptionBand(client);
    BuildCountFields(client);
    BuildMenu();

    table_ = new CMyListCtrl(project_, *this, client);
    table_->setGeometry(0, kTableTop, kClientWidth, kClientHeight - kTableTop - kTableBottomGap);

    // Comes after BuildCountFields and the creation of the table, because it writes to the fields
    // and reads the remark count from the table.
    RefreshCounts();
    LoadBackgroundColour();
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Needs the actions and buttons built above, which it finds with at().
    SetCommandState(CommandState::EmptyProject);
    UpdateHistoryCommands();
    BuildRecentItems();
    // Before any file is chosen, the dialogs begin where the last project was.
    if (const std::vector<std::string> recent = recent_.Paths(); !recent.empty())
        lastFolder_ = std::filesystem::path(recent.front()).parent_path().string();
    setAcceptDrops(true);

    // Accelerators act before any widget of this window sees the key, the table included.
    qApp->installEventFilter(this);
}

// Taken off while the members that eventFilter reads still exist; QObject's own clean-up would
// come after they are gone.
CCalcDialog::~CCalcDialog() { qApp->removeEventFilter(this); }

void CCalcDialog::BuildButtons(QWidget* client)
{
    struct ButtonDef {
        int id;
        const char* text;
        int x, width;
        void (CCalcDialog::*handler)();
    };
    // Positions and widths are in dialog units. The handlers are called directly, not through the
    // menu actions, so SetCommandState has to gray a button as well as its action.
    const ButtonDef buttons[] = {
        {button::kAdd, "Добавить", 7, 44, &CCalcDialog::OnAddSection},
        {button::kEdit, "Изменить", 53, 44, &CCalcDialog::OnEditSection},
        {button::kCopy, "Копировать", 99, 46, &CCalcDialog::OnCopySection},
        {button::kDelete, "Удалить", 148, 44, &CCalcDialog::OnDeleteSection},
        {button::kPrint, "Печать", 194, 44, &CCalcDialog::OnPrintCalculation},
        {button::kResults, "Результат", 240, 44, &CCalcDialog::OnShowResults},
        {button::kScheme, "Схема", 287, 44, &CCalcDialog::OnShowScheme},
    };
    for (const ButtonDef& s : buttons) {
        auto* b = new QPushButton(QString::fromUtf8(s.text), client);
        du::Place(b, s.x, 7, s.width, 17);
        // Copied out of the row because the array is local to this method and gone by the time a
        // button is clicked.
        const auto handler = s.handler;
        connect(b, &QPushButton::clicked, this,
                [this, handler] { RunCatchingOutOfMemory(services_, [&] { (this->*handler)(); }); });
        buttons_[s.id] = b;
    }
    // The default button: Enter in the main window edits the selected section.
    buttons_[button::kEdit]->setDefault(true);
}

void CCalcDialog::BuildCountFields(QWidget* client)
{
    auto* sections = new QLabel(QStringLiteral("Количество сечений"), client);
    du::Place(sections, 510, 372, 70, 8);
    sectionCountField_ = new QLineEdit(client);
    du::Place(sectionCountField_, 584, 372, 23, 12);
    auto* errors = new QLabel(QStringLiteral("Ошибок"), client);
    du::Place(errors, 617, 372, 28, 8);
    errorCountField_ = new QLineEdit(client);
    du::Place(errorCountField_, 649, 372, 23, 12);
    // Done sections that miss a rule of the reinforcement check.
    auto* remarks = new QLabel(QStringLiteral("Замечаний"), client);
    du::Place(remarks, 682, 372, 38, 8);
    remarkCountField_ = new QLineEdit(client);
    du::Place(remarkCountField_, 722, 372, 23, 12);
    for (QLineEdit* field : {sectionCountField_, errorCountField_, remarkCountField_}) {
        // The fields only display numbers: the user can neither type in them nor put the focus
        // there, by Tab or by mouse.
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::NoFocus);
        field->setTextMargins(0, 0, 0, 0);
    }
}

void CCalcDialog::BuildMenu()
{
    struct Item {
        const char* text;
        int command;
        void (CCalcDialog::*handler)();
    };
    struct Popup {
        const char* title;
        std::vector<Item> items;
    };
    // The key named in an item's text is plain text padded with spaces; no shortcut is set on the
    // action. The key itself works through kAccelerators, so changing one means changing both
    // places.
    const Popup popups[] = {
        {"Файл",
         {{"Новый                     CTRL+N", cmd::kNewProject, &CCalcDialog::OnNewProject},
          {"Открыть                 CTRL+O", cmd::kOpenProject, &CCalcDialog::OnOpenProject},
          {"Печать...                CTRL+P", cmd::kPrintTable, &CCalcDialog::OnPrintTable},
          {"Сохранить                F2", cmd::kSaveProject, &CCalcDialog::OnSaveProject},
          {"Сохранить как...   CTRL+S", cmd::kSaveProjectAs, &CCalcDialog::OnSaveProjectAs},
          {"Сохранить в DXF...CTRL+D", cmd::kExportDxf, &CCalcDialog::OnExportDxf},
          {"Просмотр чертежа CTRL+SHIFT+D", cmd::kShowDrawing, &CCalcDialog::OnShowDrawing},
          {"Сохранить в IFC...", cmd::kExportIfc, &CCalcDialog::OnExportIfc},
          {"Экспорт таблицы в CSV...", cmd::kExportCsv, &CCalcDialog::OnExportTableCsv},
          {"Импорт из CSV...", cmd::kImportCsv, &CCalcDialog::OnImportTableCsv},
          {"Выход                      ALT+F4", cmd::kExit, &CCalcDialog::OnExit}}},
        {"Расчет",
         {{"Отменить               CTRL+Z", cmd::kUndo, &CCalcDialog::OnUndo},
          {"Повторить             CTRL+Y", cmd::kRedo, &CCalcDialog::OnRedo},
          {"Добавить сечение    +", cmd::kAddSection, &CCalcDialog::OnAddSection},
          {"Изменить сечение      E", cmd::kEditSection, &CCalcDialog::OnEditSection},
          {"Копировать сечение INSERT", cmd::kCopySection, &CCalcDialog::OnCopySection},
          {"Удалить сечение       DELETE", cmd::kDeleteSection, &CCalcDialog::OnDeleteSection},
          {"Результаты расчета R", cmd::kShowResults, &CCalcDialog::OnShowResults},
          {"Схемы                         S", cmd::kShowScheme, &CCalcDialog::OnShowScheme},
          {"Печать расчета         P", cmd::kPrintCalculation, &CCalcDialog::OnPrintCalculation},
          {"Проверка армирования A", cmd::kCheckReinforcement, &CCalcDialog::OnCheckReinforcement}}},
        {"Настройки",
         {{"Настройки                  SHIFT+O", cmd::kSettings, &CCalcDialog::OnSettings},
          {"Цвет фона...", cmd::kBackgroundColour, &CCalcDialog::OnBackgroundColour}}},
        {"Помощь",
         {{"О программе ", cmd::kAbout, &CCalcDialog::OnAbout},
          {"Помощь            F1", cmd::kShowHelp, &CCalcDialog::OnShowHelp}}},
    };
    for (const Popup& popup : popups) {
        QMenu* menu = menuBar_->addMenu(QString::fromUtf8(popup.title));
        for (const Item& item : popup.items) {
            QAction* action = menu->addAction(QString::fromUtf8(item.text));
            action->setData(item.command);
            const auto handler = item.handler;
            connect(action, &QAction::triggered, this,
                    [this, handler] { RunCatchingOutOfMemory(services_, [&] { (this->*handler)(); }); });
            // This map is how the rest of the window reaches a command by its id, to trigger it,
            // gray it or ask for its state.
            actions_[item.command] = action;
        }
    }
    // Taken by position, so "Файл" must stay the first popup in the table above.
    fileMenu_ = menuBar_->actions().front()->menu();
    // Copying and pasting the table have keys and context-menu items but no item of the main menu.
    for (const auto& [command, handler] : {std::pair{cmd::kCopyTable, &CCalcDialog::OnCopyToClipboard},
                                           std::pair{cmd::kPasteTable, &CCalcDialog::OnPasteFromClipboard}}) {
        auto* action = new QAction(this);
        // The copy is needed because a lambda cannot capture a structured binding before C++20.
        const auto run = handler;
        connect(action, &QAction::triggered, this,
                [this, run] { RunCatchingOutOfMemory(services_, [&] { (this->*run)(); }); });
        // Being in the map is enough for RunCommand to trigger these from their keys, without a
        // menu that holds them.
        actions_[command] = action;
    }
}

void CCalcDialog::LoadBackgroundColour()
{
    // Just the odd rows' background is read from the settings; the other colours keep the values a
    // new Colours has. Without a readable setting the default colour is used.
    CMyListCtrl::Colours colours;
    colours.oddBack = settingsfile::ReadColour(SettingsFilePath()).value_or(settingsfile::kDefaultOddRowColour);
    table_->SetColours(colours);
}

std::string CCalcDialog::SettingsFilePath() const
{
    return settingsfile::PathFor(services_.ExecutableDir(), services_.ConfigDir());
}

// ---- command state ----

void CCalcDialog::SetCommandState(CommandState state)
{
    // Four states come down to one flag: HasSections and RowSelected enable, EmptyProject and
    // NoSelection disable.
    const bool enable = state == CommandState::HasSections || state == CommandState::RowSelected;
    for (int c : kSectionCommands) actions_.at(c)->setEnabled(enable);
    // Losing the selection must not gray saving or exporting, as the project still has its
    // sections. NoSelection therefore turns off the section commands and buttons and keeps the
    // project commands as they were.
    if (state == CommandState::EmptyProject || state == CommandState::HasSections)
        for (int c : kProjectCommands) actions_.at(c)->setEnabled(enable);
    for (int b : kBoundButtons) buttons_.at(b)->setEnabled(enable);
}

void CCalcDialog::OnTableRepainted(int selectionMark)
{
    // A negative mark means that no row is selected.
    SetCommandState(selectionMark < 0 ? CommandState::NoSelection : CommandState::RowSelected);
}

bool CCalcDialog::IsCommandEnabled(int command) const
{
    const auto it = actions_.find(command);
    // An id without an action counts as disabled, so callers may ask about any number.
    return it != actions_.end() && it->second->isEnabled();
}

bool CCalcDialog::RunCommand(int command)
{
    // Also protects the at() below, since an id that passes has an action. The result says that
    // the command was triggered, not that it succeeded.
    if (!IsCommandEnabled(command)) return false;
    // Qt's own dispatch may allocate before the command's guard is reached.
    RunCatchingOutOfMemory(services_, [&] { actions_.at(command)->trigger(); });
    return true;
}

QPushButton* CCalcDialog::Button(int id) const
{
    const auto it = buttons_.find(id);
    return it == buttons_.end() ? nullptr : it->second;
}

QAction* CCalcDialog::MenuAction(int command) const
{
    const auto it = actions_.find(command);
    return it == actions_.end() ? nullptr : it->second;
}

QString CCalcDialog::CountText(int field) const
{
    if (field == kRemarkCountField) return remarkCountField_->text();
    // Any id other than this one and kRemarkCountField reads the error count.
    return field == 1040 ? sectionCountField_->text() : errorCountField_->text();
}

void CCalcDialog::RefreshCounts()
{
    // A count of hundreds of thousands shows all its digits in the narrow fields.
    controls::ShowWhole(sectionCountField_, QString::fromStdString(numberformat::Int(project_.sectionCount)));
    controls::ShowWhole(errorCountField_, QString::fromStdString(numberformat::Int(project_.ErrorCount())));
    // The remarks are counted by the table, not by the project, so the table has to be refilled or
    // emptied before this is called.
    controls::ShowWhole(remarkCountField_, QString::fromStdString(numberformat::Int(table_->RemarkCount())));
}

void CCalcDialog::SetModifiedMark(bool modified)
{
    // The flag comes first because UpdateCaption reads it to decide on the asterisk.
    project_.modified = modified ? 1 : 0;
    UpdateCaption();
}

void CCalcDialog::FocusTable() { table_->setFocus(Qt::OtherFocusReason); }

// ---- keyboard ----

namespace {

// The key is a Qt key code, which for a Cyrillic letter is the code point of its capital. With
// keypad set, the entry answers on the numeric keypad alone; without it, on either part of the
// keyboard, so both Insert keys copy a section.
struct Accelerator {
    int key;
    Qt::KeyboardModifiers modifiers;
    int command;
    bool keypad = false;
};

// The letter accelerators also answer on the same keys of a Russian layout (С, У, Ы, З, К, Щ, Т, В,
// Ф, Я, Н, М).
const Accelerator kAccelerators[] = {
    {Qt::Key_Plus, Qt::NoModifier, cmd::kAddSection, true},
    {Qt::Key_N, Qt::ControlModifier, cmd::kNewProject},
    {0x0422, Qt::ControlModifier, cmd::kNewProject},
    {Qt::Key_Insert, Qt::NoModifier, cmd::kCopySection},
    {Qt::Key_Delete, Qt::NoModifier, cmd::kDeleteSection},
    {Qt::Key_C, Qt::NoModifier, cmd::kEditSection},
    {0x0421, Qt::NoModifier, cmd::kEditSection},
    {Qt::Key_E, Qt::NoModifier, cmd::kEditSection},
    {0x0423, Qt::NoModifier, cmd::kEditSection},
    {Qt::Key_Escape, Qt::NoModifier, cmd::kExit},
    {Qt::Key_F4, Qt::AltModifier, cmd::kExit},
    {Qt::Key_O, Qt::ControlModifier, cmd::kOpenProject},
    {0x0429, Qt::ControlModifier, cmd::kOpenProject},
    {Qt::Key_S, Qt::ControlModifier, cmd::kSaveProjectAs},
    {0x042B, Qt::ControlModifier, cmd::kSaveProjectAs},
    {Qt::Key_S, Qt::NoModifier, cmd::kShowScheme},
    {0x042B, Qt::NoModifier, cmd::kShowScheme},
    {Qt::Key_F1, Qt::NoModifier, cmd::kShowHelp},
    {Qt::Key_O, Qt::ShiftModifier, cmd::kSettings},
    {0x0429, Qt::ShiftModifier, cmd::kSettings},
    {Qt::Key_P, Qt::NoModifier, cmd::kPrintCalculation},
    {0x0417, Qt::NoModifier, cmd::kPrintCalculation},
    {Qt::Key_P, Qt::ControlModifier, cmd::kPrintTable},
    {0x0417, Qt::ControlModifier, cmd::kPrintTable},
    {Qt::Key_R, Qt::NoModifier, cmd::kShowResults},
    {0x041A, Qt::NoModifier, cmd::kShowResults},
    {Qt::Key_D, Qt::ControlModifier, cmd::kExportDxf},
    {0x0412, Qt::ControlModifier, cmd::kExportDxf},
    {Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier, cmd::kShowDrawing},
    {0x0412, Qt::ControlModifier | Qt::ShiftModifier, cmd::kShowDrawing},
    {Qt::Key_A, Qt::NoModifier, cmd::kCheckReinforcement},
    {0x0424, Qt::NoModifier, cmd::kCheckReinforcement},
    {Qt::Key_F2, Qt::NoModifier, cmd::kSaveProject},
    {Qt::Key_Z, Qt::ControlModifier, cmd::kUndo},
    {0x042F, Qt::ControlModifier, cmd::kUndo},
    {Qt::Key_Y, Qt::ControlModifier, cmd::kRedo},
    {0x041D, Qt::ControlModifier, cmd::kRedo},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, cmd::kRedo},
    {0x042F, Qt::ControlModifier | Qt::ShiftModifier, cmd::kRedo},
    {Qt::Key_C, Qt::ControlModifier, cmd::kCopyTable},
    {0x0421, Qt::ControlModifier, cmd::kCopyTable},
    {Qt::Key_V, Qt::ControlModifier, cmd::kPasteTable},
    {0x041C, Qt::ControlModifier, cmd::kPasteTable},
};

}  // namespace

bool CCalcDialog::RunAccelerator(const QKeyEvent& key)
{
    constexpr Qt::KeyboardModifiers kExact =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // The keypad flag is masked out and looked at separately. Otherwise the keypad plus, which
    // arrives with that flag, would never equal the NoModifier of its entry.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & kExact;
    const bool keypad = key.modifiers().testFlag(Qt::KeypadModifier);
    for (const Accelerator& a : kAccelerators) {
        // The modifiers must be equal, not just included: CTRL+SHIFT+D passes over the CTRL+D
        // entry and reaches the one for the drawing view.
        if (a.key != key.key() || a.modifiers != modifiers || (a.keypad && !keypad)) continue;
        // A grayed command swallows its key and does nothing.
        RunCommand(a.command);
        return true;
    }
    // False lets the key go on to the widget that has the focus, which is how the table still gets
    // its arrow keys.
    return false;
}

bool CCalcDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on the application and sees the events of other windows too. Comparing
    // window() with this one leaves the keys of an open dialog to that dialog, and the
    // isWidgetType test has to come first to make the cast valid. Once ended_ is set, keys no
    // longer start commands.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this && !ended_)
        return RunAccelerator(static_cast<QKeyEvent&>(*event));
    return QDialog::eventFilter(watched, event);
}

void CCalcDialog::closeEvent(QCloseEvent* event)
{
    // Until OnExit has agreed to leave, a close request is ignored and turned into the exit
    // command with its questions. After that a close event is let through, so nothing is asked
    // twice.
    if (ended_) {
        event->accept();
        return;
    }
    event->ignore();
    OnExit();
}

// QDialog's own way of being dismissed, such as by Escape, would otherwise end the window without
// the question about unsaved data.
void CCalcDialog::reject() { OnExit(); }

// ---- file commands ----

namespace {

const UiServices::FileType kProjectFiles{"Файлы *.dml", "*.dml", "dml"};
const UiServices::FileType kDrawingFiles{"Файлы *.dxf", "*.dxf", "dxf"};
const UiServices::FileType kModelFiles{"Файлы *.ifc", "*.ifc", "ifc"};

constexpr std::string_view kSaveQuestion = "Сохранить данные?";
constexpr std::string_view kNoData = "Нет исходных данных";
constexpr std::string_view kNeedRow = "Необходимо выделить строку";

}  // namespace

void CCalcDialog::ShowInfo(std::string_view text)
{
    services_.ShowMessage(text, UiServices::Buttons::Ok, UiServices::Icon::Exclamation);
}

void CCalcDialog::UpdateCaption()
{
    // For a modified project saved as a.dml the caption starts with "a.dml* - "; without a file
    // the asterisk follows the program title. filePath_ chooses between the two forms, so it must
    // be up to date before this call.
    const QString mark = project_.modified ? QStringLiteral("*") : QString();
    if (filePath_.empty())
        setWindowTitle(QString::fromUtf8(kTitle) + mark);
    else
        setWindowTitle(QString::fromStdString(project_.fileName) + mark + " - " + QString::fromUtf8(kTitle));
}

std::string CCalcDialog::DialogStart(std::string_view extension) const
{
    // With an own file /work/a.dml, the extension dxf gives /work/a.dxf and an empty extension
    // gives /work/. Before the project has a file, the last folder used is offered without a name,
    // or an empty string when there is none.
    if (filePath_.empty()) return lastFolder_.empty() ? std::string() : lastFolder_ + "/";
    const std::filesystem::path own(filePath_);
    const std::string folder = own.parent_path().string();
    if (extension.empty()) return folder + "/";
    return folder + "/" + own.stem().string() + "." + std::string(extension);
}

std::optional<std::string> CCalcDialog::AskPath(const UiServices::FileType& type, bool save)
{
    const std::string start = DialogStart(save ? type.extension : std::string());
    std::optional<std::string> path = save ? services_.AskSavePath(type, start) : services_.AskOpenPath(type, start);
    // Remembered as soon as a path is chosen, even if the file then fails to open or save. It
    // matters while the project has no file of its own, because DialogStart prefers that file's
    // folder.
    if (path) lastFolder_ = std::filesystem::path(*path).parent_path().string();
    return path;
}

SaveOutcome CCalcDialog::SaveWithDialog()
{
    if (project_.Sections().empty()) return SaveOutcome::NothingToSave;
    // Reported as Cancelled so that SaveBeforeLeaving treats the project as unsaved and keeps it.
    if (!SettingsWritable()) return SaveOutcome::Cancelled;
    const std::optional<std::string> path = AskPath(kProjectFiles, true);
    if (!path) return SaveOutcome::Cancelled;
    // Cleared so that the message below cannot name the cause of some earlier failure.
    errno = 0;
    const SaveOutcome outcome = SaveProjectToPath(project_, *path);
    if (outcome == SaveOutcome::Written) SavedTo(*path);
    if (outcome == SaveOutcome::CannotCreate) ShowInfo(filemessages::CannotCreate(*path, errno));
    return outcome;
}

bool CCalcDialog::SaveBeforeLeaving(bool toOwnFile)
{
    // True means that the project may now be discarded: it was written or has no sections. A
    // project without a file falls through to the dialog even when toOwnFile is set.
    if (toOwnFile && !filePath_.empty()) return project_.Sections().empty() || WriteOwnFile();
    switch (SaveWithDialog()) {
    case SaveOutcome::Written:
    case SaveOutcome::NothingToSave: return true;
    case SaveOutcome::Cancelled:
    case SaveOutcome::CannotCreate: return false;
    }
    return false;
}

UiServices::Answer CCalcDialog::AskToSave()
{
    return services_.ShowMessage(kSaveQuestion, UiServices::Buttons::YesNoCancel, UiServices::Icon::Question);
}

void CCalcDialog::OnNewProject()
{
    if (project_.modified) {
        const UiServices::Answer answer = AskToSave();
        // "Нет" falls through to the clearing below and drops the changes.
        if (answer == UiServices::Answer::Cancel) return;
        if (answer == UiServices::Answer::Yes) {
            // Unsaved sections are only thrown away once they are on disk: in the project's own file,
            // as "Сохранить" and "Выход" save, when it has one.
            if (project_.Sections().empty()) ShowInfo(kNoData);
            else if (!SaveBeforeLeaving(true)) return;
        }
    }
    project_.ClearSections();
    table_->DeleteAllRows();
    // SetModifiedMark redraws the caption from filePath_, so the path has to be empty before it
    // runs. The history goes too, as its steps belong to the project just cleared.
    filePath_.clear();
    history_.Clear();
    UpdateHistoryCommands();
    SetModifiedMark(false);
    SetCommandState(CommandState::EmptyProject);
    RefreshCounts();
}

// Tells whether the current project may be replaced right now; the caller opens nothing on false.
bool CCalcDialog::ReadyToOpen(bool fileChosen)
{
    if (!project_.modified) return true;
    const UiServices::Answer answer = AskToSave();
    // "Нет" gives up the changes and goes on, while cancelling keeps them and stops the opening.
    if (answer != UiServices::Answer::Yes) return answer == UiServices::Answer::No;
    // A file named already (a recent one, a dropped one) opens once the project is safely saved.
    if (fileChosen) return SaveBeforeLeaving(true);
    // "Открыть" opens its file with a second command.
    OnSaveProjectAs();
    return false;
}

void CCalcDialog::OnOpenProject()
{
    if (!ReadyToOpen(false)) return;
    const std::optional<std::string> path = AskPath(kProjectFiles, false);
    if (!path) return;
    OpenFromPath(*path);
}

// Skips the question of ReadyToOpen, since the project has just been created and there is nothing
// to save.
void CCalcDialog::OpenAtStartup(const std::string& path) { OpenFromPath(path); }

void CCalcDialog::OpenFromPath(const std::string& path)
{
    // Running out of memory before the window shows the new file puts back the old project and
    // what the window showed of it.
    ProjectSnapshot before(project_);
    std::string previousPath = filePath_;
    try {
        OpenOutcome outcome;
        int openError = 0;
        bool filled = false;
        {
            // One bar for the calculation of the sections and the filling of the table, in about
            // the shares of the time they take.
            const std::unique_ptr<Progress> progress = services_.BeginProgress("Открытие проекта...");
            // The calculation fills the bar from 0 to kCalculationShare and the table from there
            // to the end, so the bar does not start again for the second step.
            PartProgress calculation(progress.get(), 0, kCalculationShare);
            errno = 0;
            outcome = OpenProjectFromPath(project_, path, &calculation);
            // Kept at once, because filling the table and closing the progress may change errno
            // before the message is made.
            openError = errno;
            PartProgress fill(progress.get(), kCalculationShare, PartProgress::kWhole);
            // The table is touched only after a successful read. Since the switch below returns
            // for the other outcomes, a false value after it means that the filling was cancelled.
            filled = outcome == OpenOutcome::Read && table_->RefillAll(&fill);
        }
        // The progress ended with the block above, so a message box does not appear while the bar
        // is still open.
        switch (outcome) {
        // "Отмена" while the sections were calculated leaves the project as it was.
        case OpenOutcome::Cancelled: return;
        // A failed open leaves the project as it was; the window keeps showing it.
        case OpenOutcome::CannotOpen: ShowInfo(filemessages::CannotOpen(path, openError)); return;
        case OpenOutcome::WrongFormat: ShowInfo("Неправильный формат файла."); return;
        case OpenOutcome::Read: break;
        }
        // "Отмена" while the table was filled puts the old project back, which the table still shows.
        if (!filled) {
            before.Restore(project_);
            return;
        }
        filePath_ = path;
        recent_.Add(path);
        BuildRecentItems();
        // Cleared before the caption is drawn, or the newly opened file would show an asterisk.
        project_.modified = 0;
        ShowProjectBesideTheTable();
        FocusTable();
        table_->SetRowSelectedFocused(0);
        // The new file starts without a history (cleared below, once nothing can fail).
        actions_.at(cmd::kUndo)->setEnabled(false);
        actions_.at(cmd::kRedo)->setEnabled(false);
    } catch (const std::bad_alloc&) {
        // The project goes back first, since ShowProject displays whatever it holds. The path is
        // swapped rather than assigned because a swap needs no memory.
        before.Restore(project_);
        filePath_.swap(previousPath);
        // Redrawing may run out of memory again. That second failure is swallowed so that the
        // first one still reaches the caller's guard through the throw below.
        try {
            ShowProject();
            UpdateHistoryCommands();
        } catch (const std::bad_alloc&) {
        }
        throw;
    }
    // Last, after the steps that can throw: when opening fails or is cancelled, the old project
    // still has its undo history.
    history_.Clear();
}

void CCalcDialog::ShowProject()
{
    // The table comes first because the counts refreshed next include its remarks.
    table_->RefillAll();
    ShowProjectBesideTheTable();
}

void CCalcDialog::ShowProjectBesideTheTable()
{
    UpdateCaption();
    RefreshCounts();
    // HasSections switches on the section and project commands together, even before a row is
    // selected.
    SetCommandState(project_.Sections().empty() ? CommandState::EmptyProject : CommandState::HasSections);
}

void CCalcDialog::OnSaveProjectAs()
{
    // Checked here to tell the user; SaveWithDialog returns NothingToSave without a message.
    if (project_.Sections().empty()) {
        ShowInfo(kNoData);
        return;
    }
    // The outcome can be ignored, as SaveWithDialog has already shown a failure to create the
    // file.
    SaveWithDialog();
}

void CCalcDialog::OnExit()
{
    // One question at most: a modified project asks about saving, an unmodified one asks to
    // confirm the exit.
    if (project_.modified) {
        const UiServices::Answer answer = AskToSave();
        if (answer == UiServices::Answer::Cancel) return;
        // Yes saves as "Сохранить" does: to the project's own file when it has one.
        if (answer == UiServices::Answer::Yes && !SaveBeforeLeaving(true)) return;
    } else if (services_.ShowMessage("Выйти из программы?", UiServices::Buttons::YesNo,
                                     UiServices::Icon::Question) != UiServices::Answer::Yes) {
        return;
    }
    // Set before done() so that closeEvent accepts and eventFilter stops running accelerators
    // while the window goes. From here on there is no way back, and the project is emptied.
    ended_ = true;
    table_->DeleteAllRows();
    project_.ClearSections();
    done(QDialog::Accepted);
}

void CCalcDialog::OnPrintTable()
{
    // An empty project is not checked for here; the print command is disabled in the EmptyProject
    // state.
    if (project_.ErrorCount() > 0) {
        ShowInfo(windowmessages::CalculationErrors(project_));
        return;
    }
    PrintTable();
}

// Shared by both exports and the drawing view. On false the reason has been shown, so callers
// simply return.
bool CCalcDialog::CheckDrawable()
{
    if (project_.Sections().empty()) {
        ShowInfo(kNoData);
        return false;
    }
    if (project_.ErrorCount() > 0) {
        ShowInfo(windowmessages::CalculationErrors(project_));
        return false;
    }
    return true;
}

void CCalcDialog::OnExportDxf()
{
    ExportFile(kDrawingFiles, [this](const std::string& path, int* error) { return ExportTo(path, error); });
}

void CCalcDialog::OnExportIfc()
{
    ExportFile(kModelFiles, [this](const std::string& path, int* error) { return ExportModelTo(path, error); });
}

void CCalcDialog::ExportFile(const UiServices::FileType& type,
                             const std::function<int(const std::string&, int*)>& exportTo)
{
    if (!CheckDrawable()) return;
    const std::optional<std::string> path = AskPath(type, true);
    if (!path) return;
    int error = 0;
    // The exporter passes the error number back through the pointer, so the message does not
    // depend on errno after the call. Any result but the two tested below counts as a written
    // file, which is then opened.
    const int result = exportTo(*path, &error);
    if (result == kExportCannotCreate) {
        ShowInfo(filemessages::CannotCreate(*path, error));
        return;
    }
    // "Отмена" in the progress: no file, nothing to open.
    if (result == kExportStopped) return;
    services_.ShellOpen(*path);
}

void CCalcDialog::OnShowDrawing()
{
    // The view shows what the export would write, so it refuses what the export refuses.
    if (CheckDrawable()) ShowDrawing();
}

// A null result means that the user has already been told why. The section belongs to the project,
// so callers must not delete it.
Section* CCalcDialog::CheckedSelection()
{
    if (project_.Sections().empty()) {
        ShowInfo(kNoData);
        return nullptr;
    }
    const int mark = table_->SelectionMark();
    // The second way to get null is a mark for which SectionAt finds no section; it gets the same
    // message as no selection.
    Section* section = mark < 0 ? nullptr : project_.SectionAt(mark);
    if (!section) ShowInfo(kNeedRow);
    return section;
}

void CCalcDialog::OnPrintCalculation()
{
    Section* section = CheckedSelection();
    if (!section) return;
    if (!section->IsDone()) {
        // Marks count from 0 and the rows in messages from 1, so mark 4 is reported as row 5.
        ShowInfo(windowmessages::CalculationErrorInRow(table_->SelectionMark() + 1));
        return;
    }
    PrintCalculation(*section);
    FocusTable();
}

void CCalcDialog::OnShowScheme()
{
    // Only the checks matter here, as ShowScheme takes the row and not the section. Unlike
    // printing, this does not ask for a done section.
    if (!CheckedSelection()) return;
    ShowScheme(table_->SelectionMark());
}

// ---- settings, help ----

void CCalcDialog::OnBackgroundColour()
{
    // Starts from the current set because SetColours takes all the colours together; just the odd
    // rows' background is replaced.
    CMyListCtrl::Colours colours = table_->GetColours();
    const std::optional<gfx::Color> chosen = services_.AskColour(colours.oddBack);
    if (!chosen) return;
    colours.oddBack = *chosen;
    table_->SetColours(colours);
    // Fills the table again so that the rows already shown take the new colour.
    table_->RefillAll();
    // A colour that cannot be kept is not worth a message.
    settingsfile::WriteColour(SettingsFilePath(), *chosen);
}

void CCalcDialog::OnAbout()
{
    // The dialog lives on the stack, so RunModal has to return only after it has ended.
    CAboutDlg dialog(this);
    services_.RunModal(dialog);
}

void CCalcDialog::OnShowHelp() { services_.ShellOpen(installlayout::HelpPage(services_.ExecutableDir())); }
