/*
 * Hands a report its company header as three quoted variables.
 */
#include "core/uVariaveisMontadora.h"

#include "core/uConfigSys.h"
#include "core/uFuncoesSistema.h"
#include "platform/Report.h"

void DefinirVariaveisMontadora(Report &Relatorio, const TConfigSys &Config)
{
    // Without a logo the variable is still set, to an empty text; no separator is added between
    // folder and file name.
    Relatorio.setVariable(
        QStringLiteral("IMG_LOGO"),
        CitarTextoLinhaUnica(Config.ImgLogo.isEmpty() ? QString() : Config.DiretorioImgLogotipo + Config.ImgLogo));
    Relatorio.setVariable(QStringLiteral("NOME_MONTADORA"), CitarTextoLinhaUnica(Config.NomeMontadora));
    Relatorio.setVariable(QStringLiteral("INFO_MONTADORA"), CitarTextoLinhaUnica(Config.Cabecalho));
}
