// txtFile: the editor control of a document window. A plain-text editor whose
// characters carry a colour, with the positions and operations the rest of the
// program relies on:
//  - Text() with CR LF line ends (as loaded; new lines typed are CR LF);
//  - positions counted in characters (UTF-16 units) from 0, CR LF counted as two;
//  - SelColor: colour of the selection, or of the text typed or inserted next;
//  - colouring sets character styles only and never enters undo history.
#pragma once

#include "core/engine/textcodec.h"

#include <QHash>
#include <QVector>
#include <Qsci/qsciscintilla.h>

namespace tf {

// A run of characters to colour: [start, start + length) in character positions.
struct ColorSpan {
    int start = 0;
    int length = 0;
    quint32 color = 0; // 0x00BBGGRR
};

class TxtFile : public QsciScintilla {
    Q_OBJECT
  public:
    explicit TxtFile(QWidget* parent = nullptr);

    // Find options (combine).
    enum FindOption { FindWholeWord = 2, FindMatchCase = 4, FindNoHighlight = 8 };
    enum SaveType { RichText = 0, PlainText = 1 };

    // Whole text. Setting it replaces the document (and empties undo history);
    // the new text takes the typing colour.
    QString Text() const;
    void SetText(const QString& text);
    // The same from UTF-8 bytes, which the widget takes once, as they are, with no
    // undo record of their own (a page of any size opens at the widget's own speed).
    void SetUtf8Text(QByteArrayView utf8);
    // The same in pieces (as a file is read): the text is the pieces joined. sizeHint:
    // about how long the whole will be, so that the widget makes room once.
    void BeginUtf8Text(qint64 sizeHint);
    void AppendUtf8Text(QByteArrayView piece);
    void EndUtf8Text();
    // The document's UTF-8 bytes without a copy; valid until the text changes.
    QByteArrayView Utf8Text() const;
    // Counts the text's changes: a different number means the bytes above moved.
    quint64 TextVersion() const { return m_textVersion; }
    int TextLength() const; // characters

    int SelStart() const;
    void SetSelStart(int pos); // moves the caret, empties the selection
    int SelLength() const;
    void SetSelLength(int length); // selects from SelStart
    void Select(int start, int length);
    QString SelText() const;
    void SetSelText(const QString& text); // replaces the selection in the typing colour

    quint32 SelColor() const;
    void SetSelColor(quint32 color);

    // Colours the whole text and makes the colour the typing colour at the end of the
    // text (as selecting all and setting SelColor would), without moving the caret.
    void SetAllTextColor(quint32 color);
    // Colours a range without moving the caret or selection.
    void SetRangeColor(int start, int length, quint32 color);
    // Colours many ranges at once; the caret and selection stay. Spans in any order;
    // bytePositions: their positions count the document's bytes (see Utf8Text).
    void ApplyColorSpans(const QVector<ColorSpan>& spans, bool bytePositions = false);
    quint32 CharColor(int pos) const;

    // Editor font and colours.
    void SetEditorFont(const QFont& font);
    QFont EditorFont() const { return m_font; }
    void SetBackColor(quint32 color);
    quint32 BackColor() const { return m_back; }
    // Colour of plain text: style 0, used for text with no other colour.
    void SetPlainColor(quint32 color);

    // Moves the caret forward to just before the next character of `chars`;
    // to the end of the text when none follows. Answers the new caret position.
    int ScanForward(const QString& chars);
    int GetLineFromChar(int pos) const;
    int CharFromLine(int line) const;

    // Finds text between start and end (end -1: end of text). Answers the position
    // found or -1; selects the match unless FindNoHighlight.
    int Find(const QString& what, int start, int end = -1, int options = 0);

    // Repaint suspension and selection hiding for long passes.
    void SetRedraw(bool on);
    bool RedrawOn() const { return m_redraw; }
    void SetHideSelection(bool hide);

    // Writes the text (PlainText: in the document's own encoding and line ends, see
    // Format) or its rich-text form to a file. Throws Failure (file numbers) when the
    // file cannot be written.
    void SaveFile(const QString& path, SaveType type) const;
    QString ToRtf() const;
    FileFormat Format() const { return m_format; }
    void SetFormat(const FileFormat& f) { m_format = f; }

    // Position conversions (characters <-> document bytes).
    long CharToByte(int pos) const;
    int ByteToChar(long byte) const;

    static QColor ToQColor(quint32 c);

    bool IsEmpty() const;

    // Text changes are reported after the operation that made them: at the end of
    // every event the editor handles, after each editing call of this class, or at
    // the latest from the event loop. Code that edits through SendScintilla directly
    // calls Flush() right after, before it sets colours of its own.
    void Flush();

    // Colours are not part of undo history. A caller that replaces a stretch of text
    // whose colours it wants back when undo or redo puts that stretch back in again
    // gives them here (document byte position and one style byte per text byte; the
    // stretch's text, when given, must match too).
    void RememberStylesForUndo(long bytePos, const QByteArray& styles, const QByteArray& text = {});

    // Editing calls that report their change at once.
    void setText(const QString& text) override;
    void insert(const QString& text) override;
    void replaceSelectedText(const QString& text) override;
    void removeSelectedText() override;
    void undo() override;
    void redo() override;
    void paste() override;
    void cut() override;
    void clear() override;

  Q_SIGNALS:
    // The text changed (insertions and deletions only, never colouring).
    void Changed();

  protected:
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;

  private:
    void applyPendingStyle();
    int styleFor(quint32 color);
    void applyStyleLook(int style, quint32 color);
    int twinOf(int style);
    bool styleRepeatedRun(long a, long b, int style);
    void onModified(int pos, int mtype, const char* text, int length, int added, int line,
                    int foldNow, int foldPrev, int token, int annotationLinesAdded);
    bool isAscii() const;

    QFont m_font;
    quint32 m_back = 0xFFFFFF;
    quint32 m_plain = 0;
    QHash<quint32, int> m_styleOf;
    QVector<quint32> m_colorOf; // by style number
    int m_nextStyle = 1;
    QHash<int, int> m_twins; // style -> a style of the same look (see styleRepeatedRun)
    int m_typingStyle = 0;
    long m_typingBytePos = -1; // where the typing colour applies (caret when it was set)
    bool m_redraw = true;
    // An insertion whose typing colour is applied once it has completed.
    long m_pendingPos = -1;
    long m_pendingLength = 0;
    int m_pendingStyle = 0;
    bool m_changed = false;
    bool m_flushQueued = false;
    bool m_pendingUndoRedo = false;
    bool m_loading = false; // text replaced whole: what leaves it is not kept for undo
    // Colours of stretches that left the text, for undo and redo to put back with them.
    // text, when not empty, is the stretch's text: a re-inserted stretch must match it.
    struct KeptStyles {
        long pos = -1;
        QByteArray styles;
        QByteArray text;
    };
    QList<KeptStyles> m_undoStyles;
    qsizetype m_undoStyleBytes = 0;
    // Case-folded copy of the text for searches the editor cannot fold itself.
    quint64 m_textVersion = 0;
    quint64 m_foldedVersion = 0;
    QString m_folded;
    void keepStyles(KeptStyles kept);
    void keepDeletedStyles(long pos, long length);
    FileFormat m_format;
};

} // namespace tf
