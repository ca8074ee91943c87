#pragma once

#include <QString>

class HtmlPanel;

enum TMsgType { mError, mSuccess, mWarning, mDefault };
enum TMsgStatus { stChecked, stProcess, stFailed, sItem };

// The live log of a long job (backup, restore, import, document generation) in an HTML panel of
// its window: a title line per step with its sub-lines, each marked with a sign and coloured by
// its kind, rulers and paragraphs.
//
//   TSytemLog log(HTMLPanelLog);
//   log.ScrollAutomatic = true;
//   log.StartJob();
//   log.Job(QStringLiteral("Conectar banco de dados"));
//   log.AddSubJob(QStringLiteral("Conectando com sucesso ... OK"), mSuccess, stChecked);
//   log.EndJob();
//
// Texts are plain: "<" or "&" in a name shows as written. The panel keeps its cost bounded on
// long runs by folding old lines (platform/HtmlPanel.h), but never an error line nor the step it
// belongs to. The panel belongs to the window; the log only writes to it.
class TSytemLog
{
public:
    // Clears the panel's document and style sheet and installs the log's style rules.
    explicit TSytemLog(HtmlPanel *PanelHTML);

    bool ScrollAutomatic = false; // sub-lines, ends of steps and paragraphs scroll to the end

    void StartJob();
    void Job(const QString &Text);
    void AddSubJob(const QString &Text, TMsgType MsgType, TMsgStatus MsgStatus);
    void EndJob();
    // A paragraph, with that style class when one is given.
    void AddText(const QString &Text, const QString &StyleClass = QString());
    void AddHorizontalRuler();
    void AddStyleCSS(const QString &StyleCSS);
    // Clears the document; the style sheet stays.
    void ClearLog();
    void LastScroll();

private:
    void Escrever(const QString &linha, bool rolar, bool manter = false);

    HtmlPanel *FPanelHTML;
};
