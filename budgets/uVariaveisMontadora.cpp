/*
 * Copies the company's logo path, name and header text from the settings into report variables,
 * quoting each.
 */
#include "budgets/uVariaveisMontadora.h"

#include "core/uConfigSys.h"
#include "core/uFuncoesSistema.h"
#include "platform/Report.h"

void DefinirVariaveisMontadora(Report &Relatorio)
{
    const TConfigSys &c = ConfigSys();
    // Without a logo the variable is an empty text, not the bare folder path.
    Relatorio.setVariable(QStringLiteral("IMG_LOGO"),
                          CitarTextoLinhaUnica(c.ImgLogo.isEmpty() ? QString() : c.DiretorioImgLogotipo + c.ImgLogo));
    Relatorio.setVariable(QStringLiteral("NOME_MONTADORA"), CitarTextoLinhaUnica(c.NomeMontadora));
    Relatorio.setVariable(QStringLiteral("INFO_MONTADORA"), CitarTextoLinhaUnica(c.Cabecalho));
}
