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
        // Budget project fields as the printed budget's header has room for them.
        {QStringLiteral("tb_Orcamento"), QStringLiteral("projeto"), 150},
        {QStringLiteral("tb_Orcamento"), QStringLiteral("projetistaResp"), 100},
        {QStringLiteral("tb_Orcamento"), QStringLiteral("projetoBairro"), 100},
        {QStringLiteral("tb_Orcamento"), QStringLiteral("transporte"), 100},
        // Lookup tables: names a choice list shows whole.
        {QStringLiteral("tb_Profissao"), QStringLiteral("nomeProfissao"), 60},
        {QStringLiteral("tb_Tipo_Telefone"), QStringLiteral("descricaoTipo"), 40},
        {QStringLiteral("tb_Banco"), QStringLiteral("codigoBanco"), 10},
        {QStringLiteral("tb_Banco"), QStringLiteral("nomeBanco"), 100},
        {QStringLiteral("tb_Categoria"), QStringLiteral("descricaoCategoria"), 80},
        {QStringLiteral("tb_Descricao_Contas"), QStringLiteral("tituloDescricao"), 100},
        {QStringLiteral("tb_Pais"), QStringLiteral("nomePais"), 60},
        {QStringLiteral("tb_Unidade_Medida"), QStringLiteral("siglaUnidade"), 6},
        {QStringLiteral("tb_Unidade_Medida"), QStringLiteral("descricaoUnidade"), 40},
        // A state's sigla: two letters in Brazil, up to three in other countries' codes.
        {QStringLiteral("tb_Estado"), QStringLiteral("siglaUF"), 3},
        {QStringLiteral("tb_Estado"), QStringLiteral("nomeEstado"), 60},
        // The longest Brazilian municipality name has 32 characters.
        {QStringLiteral("tb_Cidade"), QStringLiteral("nomeCidade"), 60},
        {QStringLiteral("tb_Operadora"), QStringLiteral("nomeOperadora"), 40},
        {QStringLiteral("tb_Nacionalidade"), QStringLiteral("descricaoNacionalidade"), 40},
        {QStringLiteral("tb_ValidadeDias"), QStringLiteral("descricaoValidade"), 60},
        {QStringLiteral("tb_Condicao_Pagamento"), QStringLiteral("descricaoPagamento"), 100},
        // The person form and its satellites.
        {QStringLiteral("tb_Pessoa"), QStringLiteral("facebook"), 255},
        {QStringLiteral("tb_Pessoa"), QStringLiteral("site"), 255},
        {QStringLiteral("tb_Pessoa"), QStringLiteral("numeroEndereco"), 10},
        {QStringLiteral("tb_Pessoa"), QStringLiteral("complementoEndereco"), 60},
        {QStringLiteral("tb_Pessoa_Fisica"), QStringLiteral("rg"), 20},
        {QStringLiteral("tb_Pessoa_Juridica"), QStringLiteral("nomeFantasia"), 150},
        {QStringLiteral("tb_Pessoa_Juridica"), QStringLiteral("inscricaoMunicipal"), 20},
        {QStringLiteral("tb_Pessoa_Juridica"), QStringLiteral("inscricaoEstadual"), 20},
        {QStringLiteral("tb_Pessoa_Juridica"), QStringLiteral("respNome"), 100},
        {QStringLiteral("tb_Pessoa_Juridica"), QStringLiteral("respEmail"), 254},
        {QStringLiteral("tb_Pessoa_Juridica"), QStringLiteral("respTelefone"), 20},
        {QStringLiteral("tb_Funcionario"), QStringLiteral("emailCorp"), 254},
        {QStringLiteral("tb_Funcionario"), QStringLiteral("nomePai"), 150},
        {QStringLiteral("tb_Funcionario"), QStringLiteral("nomeMae"), 150},
        {QStringLiteral("tb_Funcionario"), QStringLiteral("nomeConjuge"), 150},
        {QStringLiteral("tb_Funcionario"), QStringLiteral("telefoneConjuge"), 20},
        {QStringLiteral("tb_Funcionario"), QStringLiteral("emailConjuge"), 254},
        {QStringLiteral("tb_Telefone_Pessoa"), QStringLiteral("telefone"), 20},
        {QStringLiteral("tb_Conta_Bancaria"), QStringLiteral("agencia"), 10},
        {QStringLiteral("tb_Conta_Bancaria"), QStringLiteral("conta"), 20},
        {QStringLiteral("tb_Conta_Bancaria"), QStringLiteral("titular"), 150},
        // A formatted CNPJ: 14 characters and 4 separators.
        {QStringLiteral("tb_Conta_Bancaria"), QStringLiteral("cpfCNPJ"), 18},
        {QStringLiteral("tb_DocDigitalizado"), QStringLiteral("descricaoDocumento"), 150},
        {QStringLiteral("tb_ContatoAdicional"), QStringLiteral("nome"), 100},
        {QStringLiteral("tb_ContatoAdicional"), QStringLiteral("email"), 254},
        {QStringLiteral("tb_ContatoAdicional"), QStringLiteral("telefone"), 20},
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
