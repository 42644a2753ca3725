// The section table to and from spreadsheets: the clipboard and CSV files.
#include "app/CCalcDialog.h"

#include <cerrno>
#include <filesystem>

#include "app/CsvExportChoice.h"
#include "platform/FileMessages.h"
#include "calc/CalculateSections.h"
#include "io/AtomicFile.h"
#include "io/SectionTableText.h"
#include "io/TextFileRead.h"
#include "model/Project.h"

using dunmalet::ReadRegularFile;
using dunmalet::Section;
using dunmalet::WriteFileAtomically;
namespace tabletext = dunmalet::tabletext;

namespace {

const UiServices::FileType kCsvFiles{"Файлы *.csv", "*.csv", "csv"};
// The export's two forms, by their decimal mark; the one chosen last is offered first.
const std::vector<UiServices::FileType> kCsvExportTypes{
    {"Файлы *.csv, десятичная запятая", "*.csv", "csv"},
    {"Файлы *.csv, десятичная точка", "*.csv", "csv"},
};
constexpr std::size_t kDecimalPointType = 1;

}  // namespace

void CCalcDialog::OnCopyToClipboard()
{
    if (project_.Sections().empty()) {
        ShowInfo("Нет исходных данных");
        return;
    }
    std::vector<const Section*> rows;
    if (const Section* selected = table_->SelectionMark() < 0 ? nullptr : project_.SectionAt(table_->SelectionMark()))
        rows.push_back(selected);
    else
        for (const auto& s : project_.Sections()) rows.push_back(s.get());
    services_.SetClipboardText(tabletext::Format(rows, tabletext::kClipboard));
}

void CCalcDialog::OnPasteFromClipboard() { AppendTableText(services_.ClipboardText()); }

void CCalcDialog::OnExportTableCsv()
{
    if (project_.Sections().empty()) {
        ShowInfo("Нет исходных данных");
        return;
    }
    const std::string configDir = services_.ConfigDir();
    const std::optional<UiServices::SaveChoice> choice = services_.AskSavePathOfType(
        kCsvExportTypes, csvexportchoice::ReadDecimalPoint(configDir) ? kDecimalPointType : 0, DialogStart("csv"));
    if (!choice) return;
    lastFolder_ = std::filesystem::path(choice->path).parent_path().string();
    const bool decimalPoint = choice->type == kDecimalPointType;
    csvexportchoice::WriteDecimalPoint(configDir, decimalPoint);
    int error = 0;
    if (!WriteFileAtomically(choice->path,
                             tabletext::FormatProject(project_, decimalPoint ? tabletext::kCsvDecimalPoint : tabletext::kCsv),
                             &error))
        ShowInfo(filemessages::CannotCreate(choice->path, error));
}

void CCalcDialog::OnImportTableCsv()
{
    const std::optional<std::string> path = AskPath(kCsvFiles, false);
    if (!path) return;
    errno = 0;
    const std::optional<std::string> text = ReadRegularFile(*path, tabletext::kMaxTextBytes);
    if (!text) {
        ShowInfo(filemessages::CannotOpen(*path, errno));
        return;
    }
    AppendTableText(*text, *path);
}

void CCalcDialog::AppendTableText(std::string_view text, const std::string& fromFile)
{
    const tabletext::Parsed parsed = tabletext::Parse(text, project_.settings);
    if (!parsed.error.empty()) {
        ShowInfo(fromFile.empty() ? parsed.error : filemessages::AboutFile(parsed.error, fromFile));
        return;
    }
    const int selectionBefore = table_->SelectionMark();
    const int first = static_cast<int>(project_.Sections().size());
    const int count = static_cast<int>(parsed.sections.size());
    // The rows are calculated and made aside, with room for them in the table and the history;
    // running out of memory until the project has them leaves all three as they were, and after
    // that none of them can fail: the paste is whole, with its undo step, or not there at all.
    std::vector<std::unique_ptr<Section>> sections = dunmalet::CalculatedAside(project_, parsed.sections);
    std::vector<CMyListCtrl::Row> rows = table_->PrepareRows(sections);
    history_.ReserveStep();
    project_.AppendSections(std::move(sections));
    table_->AppendPreparedRows(std::move(rows));
    FocusTable();
    const int last = table_->RowCount() - 1;
    table_->SetSelectionMark(last);
    table_->SetRowSelectedFocused(last);
    history_.RecordAppend(first, count, selectionBefore, last);
    // The undo step is offered before the counts are made, which may still run out of memory.
    CommandDone();
    SetCommandState(CommandState::HasSections);
    RefreshCounts();
}
