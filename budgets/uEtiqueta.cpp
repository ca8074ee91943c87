/*
 * Maps a label sheet model to tb_Etiqueta and composes its display text in two places: in SQL for
 * lists and in C++ for a single model. The two must change together, or a model would read
 * differently in a list and on its own.
 */
#include "budgets/uEtiqueta.h"

KVORM_REGISTRAR_ENTIDADE(TEtiqueta)

const TEntidade &TEtiqueta::Definicao()
{
    // Built once, on the first call, and shared by all objects of the class.
    static const TEntidade d
        = TEntidade::Classe<TEtiqueta>(QStringLiteral("TEtiqueta"))
              .Tabela(QStringLiteral("tb_Etiqueta"), QStringLiteral("ID"))
              .Campo(QStringLiteral("ID"), &TEtiqueta::ID, QStringLiteral("ID"))
              .Campo(QStringLiteral("Descricao"), &TEtiqueta::Descricao, QStringLiteral("descricaoEtiqueta"))
              .Campo(QStringLiteral("ModoImpressao"), &TEtiqueta::ModoImpressao, QStringLiteral("modoImpressao"))
              .Campo(QStringLiteral("QtdeColunas"), &TEtiqueta::QtdeColunas, QStringLiteral("qtdeColunas"))
              .Campo(QStringLiteral("Largura"), &TEtiqueta::Largura, QStringLiteral("largura"))
              .Campo(QStringLiteral("Altura"), &TEtiqueta::Altura, QStringLiteral("altura"));
    return d;
}

// Sorting is by the composed text, not by size: with equal descriptions, a 100 mm wide model comes
// before a 38 mm one.
TClausulaSQL TEtiqueta::SQLModelos()
{
    // "||" joins the numbers as text; COALESCE keeps a model with an empty field in the list.
    return TClausulaSQL(
        QStringLiteral("SELECT ID, COALESCE(descricaoEtiqueta, '') || ' ' || COALESCE(largura, 0) || 'mm' || ' x '"
                       " || COALESCE(altura, 0) || 'mm - (' || COALESCE(qtdeColunas, 0) || ' colunas)' AS DESCRICAO"
                       " FROM tb_Etiqueta ORDER BY DESCRICAO ASC"));
}

// Reads this object's fields without a query, so values not yet saved show too.
QString TEtiqueta::DescricaoCompleta() const
{
    return QStringLiteral("%1 %2mm x %3mm - (%4 colunas)").arg(Descricao).arg(Largura).arg(Altura).arg(QtdeColunas);
}
