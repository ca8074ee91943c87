/*
 * Sends files and addresses to the desktop through a replaceable opener, chosen anew on each
 * AbridorArquivos call.
 */
#include "core/uAbrirArquivo.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QUrl>

namespace {

class TAbridorDesktop : public IAbridorArquivos
{
public:
    bool Abrir(const QString &arquivoOuEndereco) override
    {
        if (arquivoOuEndereco.trimmed().isEmpty())
            return false;
        // "http://", "mailto:" and the like go as they are; everything else is a local file.
        static const QRegularExpression esquema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
        // A scheme needs at least two characters before the colon, so a path such as C:/dados
        // stays a local file.
        const QUrl url = esquema.match(arquivoOuEndereco).hasMatch() ? QUrl(arquivoOuEndereco)
                                                                     : QUrl::fromLocalFile(arquivoOuEndereco);
        return QDesktopServices::openUrl(url);
    }
};

IAbridorArquivos *g_abridor = nullptr;

} // namespace

IAbridorArquivos &AbridorArquivos()
{
    static TAbridorDesktop desktop;
    return g_abridor ? *g_abridor : desktop;
}

void DefinirAbridorArquivos(IAbridorArquivos *abridor)
{
    // Only the pointer is kept, so the object must outlive its use here.
    g_abridor = abridor;
}
