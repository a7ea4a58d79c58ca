#pragma once

#include "commands/CommandIds.h"
#include "editing/CellEditing.h"
#include "printer/SchedulePrinter.h"
#include "schedule/InPlaceEditor.h"
#include "schedule/ListRows.h"
#include "schedule/SerialSpeed.h"

#include <QTableView>

#include <memory>
#include <optional>

class QMenu;

namespace qm530 {

class AppSettings;
class ScheduleDocument;
class MessageBoxes;
class ScheduleFileCommands;
class ScheduleListModel;
struct ScheduleState;
struct UserMessage;

// What the frame does with an event after the view's pre-translation.
enum class PreTranslateResult {
    Continue,         // on to the accelerators, then to its receiver
    Consumed,         // handled here; nothing else sees it
    AcceleratorsOnly, // on to the accelerators; dropped if none matches
};

// The single view: the list of the shown weekday. It owns every piece of
// schedule data for the whole run and handles almost every command.
class ScheduleView final : public QTableView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScheduleView)

public:
    ScheduleView(ScheduleDocument& document, MessageBoxes& messages, AppSettings& settings,
                 QWidget* parent = nullptr);
    ~ScheduleView() override;

    // --- For the features that plug into the view's handlers ---
    ScheduleState& state() { return *m_state; }
    const ScheduleState& state() const { return *m_state; }
    MessageBoxes& messages() { return m_messages; }
    // The printer of the run: Print starts from what Print Setup chose.
    SchedulePrinter& printer() { return m_printer; }
    AppSettings& settings() { return m_settings; }
    ScheduleDocument& document() { return m_document; }
    void setDocumentTitle(const QString& title);
    // Closes the editor, loads the current weekday's table into the list and shows it.
    void reloadShownWeekday();
    void closeInPlaceEditor();
    // Shows a message returned by the core, if any.
    void showMessage(const std::optional<UserMessage>& message);

    // --- Set-up ---
    // Ten columns, File New, the list font.
    void initialUpdate();
    // Menu 133, owned by the frame so its commands take the frame's route.
    void setContextMenu(QMenu* menu) { m_contextMenu = menu; }

    // The view's part of the command map; false for a command it does not handle.
    bool runCommand(CommandId id);
    // Runs before key and mouse events of the view and its children reach them.
    PreTranslateResult preTranslate(QObject* receiver, QEvent* event);

    // New, Open and Save; tests answer its file dialogs.
    ScheduleFileCommands& fileCommands();

    // --- Handlers of later features (each replaced as a whole) ---
    void fileNew();
    void fileOpen();
    void fileSave();
    void filePrint();
    void autoSet();
    void timeSetting();
    void download();
    void upload();

    // --- Handlers of the list ---
    void showWeekday(Weekday day);
    void insertEvent();
    void modify();
    void deleteEvents();
    void selectAllEvents();
    void copy();
    void cut();
    void paste();
    void chooseBaudrate(SerialSpeed::Choice choice);
    void rebuildOnHeaderClick(int column);

    // --- State that tests and the frame read ---
    bool isInPlaceEditorOpen() const { return m_editor.isOpen(); }
    QLineEdit* inPlaceEditor() const { return m_editor.widget(); }
    ListColumn editColumn() const { return m_editColumn; }
    const std::optional<CellEdit>& editCell() const { return m_editCell; }
    ScheduleListModel& listModel() { return *m_model; }

    static QFont listFont();
    // Column widths: the screen width times the column's percentage, over 100.
    static int columnWidthFor(ListColumn column, int screenWidth);

Q_SIGNALS:
    // After every change of the schedule state, so the frame re-evaluates its
    // check marks.
    void stateChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Runs a core operation that may add or remove rows: the user's selection
    // goes down first, the model is reset around it, the result's selection
    // comes back up and the scroll position is kept.
    template <typename Operation> auto changeRows(Operation&& operation);
    void takeSelection();
    void applyCellEdit(const CellEdit& edit);
    void openInPlaceEditor();
    void storeInPlaceEditor();
    PreTranslateResult preTranslateEditorKey(QKeyEvent& event);
    bool isViewOrChild(const QObject* object) const;

    ScheduleDocument& m_document;
    MessageBoxes& m_messages;
    AppSettings& m_settings;
    std::unique_ptr<ScheduleState> m_state;
    ScheduleListModel* m_model = nullptr;
    InPlaceEditor m_editor;
    QMenu* m_contextMenu = nullptr;
    ListColumn m_editColumn = ListColumn::Id;
    std::optional<CellEdit> m_editCell;
    SchedulePrinter m_printer;
    // Made at the first file command; removes the data source with the view.
    std::unique_ptr<ScheduleFileCommands> m_fileCommands;
};

} // namespace qm530
