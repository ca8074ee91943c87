#include "core/uTamanhoCampos.h"

#include <QLineEdit>
#include <QList>
#include <stdexcept>

const QList<TTamanhoColuna> &TamanhosColunas()
{
    static const QList<TTamanhoColuna> tamanhos {
        // A company's registered name takes up to 150 characters; persons share the column.
        {QStringLiteral("tb_Pessoa"), QStringLiteral("nome"), 150},
        // The longest address mail can carry.
        {QStringLiteral("tb_Pessoa"), QStringLiteral("email"), 254},
        {QStringLiteral("tb_LoginAcesso"), QStringLiteral("usuarioAcesso"), 12},
    };
    return tamanhos;
}

int TamanhoCampo(const QString &tabela, const QString &coluna)
{
    for (const TTamanhoColuna &t : TamanhosColunas())
        if (t.Tabela.compare(tabela, Qt::CaseInsensitive) == 0 && t.Coluna.compare(coluna, Qt::CaseInsensitive) == 0)
            return t.Tamanho;
    throw std::logic_error(QStringLiteral("Coluna sem tamanho declarado: %1.%2").arg(tabela, coluna).toStdString());
}

void LimitarTamanho(QLineEdit *edit, int tamanho)
{
    edit->setMaxLength(tamanho);
}

void LimitarTamanho(QLineEdit *edit, const QString &tabela, const QString &coluna)
{
    LimitarTamanho(edit, TamanhoCampo(tabela, coluna));
}

void PrepararEdtSenha(QLineEdit *edit)
{
    edit->setEchoMode(QLineEdit::Password);
    edit->setProperty("Tag", -1); // the case typed is the password's
    edit->setMaxLength(TamanhoMaximoSenha);
}
