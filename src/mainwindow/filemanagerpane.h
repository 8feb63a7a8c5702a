// The "Files" tab of the left pane: a small file manager. Volume list (Drive1), folder
// list (Dir1), file-type list (cboFile) and file list (File1). A file is opened by
// double-click or Enter (pages and text in the editor, pictures in the image tool,
// sounds and videos in the multimedia tool), dragged into an open document after the
// button is held for half a second, or moved to the trash with the Delete key.
#pragma once

#include "mainwindow/engine/filemanager.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QDrag;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QTimer;

namespace tf {

class FileManagerPane : public QWidget {
    Q_OBJECT
  public:
    explicit FileManagerPane(QWidget* parent = nullptr);

  Q_SIGNALS:
    // A file of the list is being opened while no document is open: the frame shows the
    // document menus first.
    void OpeningWithoutDocument();

  public:
    QComboBox* Drive1 = nullptr;
    QListWidget* Dir1 = nullptr;
    QComboBox* cboFile = nullptr;
    QListWidget* File1 = nullptr;
    QTimer* TimerDrag = nullptr;
    QLabel* lblFile = nullptr; // hidden: the path of the last file opened from the list

    // The folder the lists show (native separators).
    QString Folder() const { return m_folder; }
    // Shows a folder. One that cannot be read shows the access message once and the
    // lists stay at the last folder that could be read. False when it was refused.
    bool SetFolder(const QString& folder);
    // Reads the folder and the file list again.
    void Refresh();
    void RefreshFiles();

    // Reads the volume list again.
    void FillVolumes();
    // The volume list's entries and the one chosen.
    const QList<VolumeEntry>& Volumes() const { return m_volumes; }
    void ChooseVolume(int index);
    // The file-type entry chosen ("Web Pages" at start).
    void ChooseCategory(const QString& entry);

    // The selected file's name; empty when none is selected.
    QString SelectedName() const;
    bool SelectFile(const QString& name);
    // Opens the selected file (double-click or Enter).
    void OpenSelected();
    // Moves the selected file to the trash after the question (Delete key).
    void DeleteSelected();

    // Test seams. The volumes the list offers (null: the system's mounted volumes);
    // how a file goes to the trash (null: the desktop's trash); how a drag runs once it
    // has begun (null: QDrag::exec).
    static void SetVolumeSource(std::function<QList<VolumeInfo>()> source);
    static void SetTrashHandler(std::function<bool(const QString& path, QString* reason)> trash);
    static void SetDragRunner(std::function<void(QDrag*)> run);

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void fillFolders();
    void volumeChosen(int index);
    void categoryChosen(const QString& entry);
    void folderActivated(QListWidgetItem* item);
    void beginDrag();
    bool folderReadable(const QString& folder, QString* reason) const;

    QList<VolumeEntry> m_volumes;
    QString m_folder;
    QStringList m_patterns;
    bool m_buttonDown = false;
    bool m_showingAccessMessage = false;
    int m_volume = -1;
};

} // namespace tf
