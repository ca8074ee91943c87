/*
 * Writes a job's progress as HTML lines into a panel owned elsewhere. The constructor resets the
 * panel and installs the styles; after that the line-writing methods all go through Escrever,
 * which appends and then scrolls if asked. A step is one paragraph opened by StartJob and closed
 * by EndJob, so the two must be called in pairs around Job and AddSubJob.
 */
#include "core/uKVSystemLog.h"

#include "platform/HtmlPanel.h"

namespace {

// The class names here must match the ones Classe returns, or the coloured lines lose their
// colour.
const char *const Estilos[] = {
    "body {padding:10px;}",      "p {font-family: Tahoma, Verdana, Segoe, sans-serif;font-size:12px;line-height:18px;}",
    ".success {color:#006622;}", ".error {color:#990000;}",
    ".warning {color:#806600;}", "hr {border-bottom: 1px solid #fff;}",
};

QLatin1String Classe(TMsgType tipo)
{
    switch (tipo) {
    case mError:
        return QLatin1String("error");
    case mSuccess:
        return QLatin1String("success");
    case mWarning:
        return QLatin1String("warning");
    case mDefault:
        break;
    }
    return QLatin1String();
}

// The signs are HTML entities, so AddSubJob joins them to the text after escaping it; escaped as
// well, they would show as "&check;".
QLatin1String Sinal(TMsgStatus status)
{
    switch (status) {
    case stChecked:
        return QLatin1String("&check;");
    case stProcess:
        return QLatin1String("&rarr;");
    case stFailed:
        return QLatin1String("&times;");
    case sItem:
        break;
    }
    return QLatin1String("&raquo;");
}

} // namespace

TSytemLog::TSytemLog(HtmlPanel *PanelHTML)
    : FPanelHTML(PanelHTML)
{
    FPanelHTML->clearLines();
    FPanelHTML->clearStyles();
    for (const char *regra : Estilos)
        FPanelHTML->appendStyle(QString::fromLatin1(regra));
}

void TSytemLog::Escrever(const QString &linha, bool rolar, bool manter)
{
    // Appended before scrolling, so that the end includes the new line.
    FPanelHTML->appendLine(linha, manter);
    if (rolar && ScrollAutomatic)
        FPanelHTML->scrollToEnd();
}

void TSytemLog::StartJob()
{
    Escrever(QStringLiteral("<p>"), false);
}

void TSytemLog::Job(const QString &Text)
{
    Escrever(Text.toHtmlEscaped() + QStringLiteral("<br>"), false);
}

void TSytemLog::AddSubJob(const QString &Text, TMsgType MsgType, TMsgStatus MsgStatus)
{
    const QString texto = QString(Sinal(MsgStatus)) + u' ' + Text.toHtmlEscaped();
    // A default line needs no class; of the others, only errors ask the panel to keep them.
    if (MsgType == mDefault)
        Escrever(QStringLiteral("<span>") + texto + QStringLiteral("</span><br>"), true);
    else
        Escrever(QStringLiteral("<span class=\"") + Classe(MsgType) + QStringLiteral("\">") + texto
                     + QStringLiteral("</span><br>"),
                 true, MsgType == mError);
}

void TSytemLog::EndJob()
{
    Escrever(QStringLiteral("</p>"), true);
}

void TSytemLog::AddText(const QString &Text, const QString &StyleClass)
{
    if (StyleClass.isEmpty())
        Escrever(QStringLiteral("<p>") + Text.toHtmlEscaped() + QStringLiteral("</p>"), true);
    else
        Escrever(QStringLiteral("<p class=\"") + StyleClass.toHtmlEscaped() + QStringLiteral("\">")
                     + Text.toHtmlEscaped() + QStringLiteral("</p>"),
                 true);
}

void TSytemLog::AddHorizontalRuler()
{
    Escrever(QStringLiteral("<hr>"), false);
}

void TSytemLog::AddStyleCSS(const QString &StyleCSS)
{
    FPanelHTML->appendStyle(StyleCSS);
}

void TSytemLog::ClearLog()
{
    FPanelHTML->clearLines();
}

// Scrolls whatever ScrollAutomatic says, then has the panel render.
void TSytemLog::LastScroll()
{
    FPanelHTML->scrollToEnd();
    FPanelHTML->render();
}
