#pragma once

// A person form configured as the role forms will configure it, the lookup rows its combos
// read, and small steps a user takes in it.

#include "core/uControlesVisuais.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uKVHelpers.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "platform/Database.h"
#include "registries/forms/frmAdicionaTelefone.h"
#include "registries/forms/frmCadGenPessoa.h"
#include "registries/forms/frmCliente.h"
#include "registries/forms/frmContatoAdicional.h"
#include "registries/forms/frmFornecedor.h"
#include "registries/forms/frmFuncionario.h"
#include "registries/forms/uCombosAuxiliares.h"
#include "registries/forms/uSeletorEndereco.h"
#include "registries/uCliente.h"
#include "registries/uFornecedor.h"
#include "registries/uFuncionario.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/LoginTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

// The role forms' own configurations, for tests that drive the person form directly.
inline TConfiguracaoPessoa ConfigCliente()
{
    return TFormCliente::Configuracao();
}
inline TConfiguracaoPessoa ConfigFornecedor()
{
    return TFormFornecedor::Configuracao();
}
inline TConfiguracaoPessoa ConfigFuncionario()
{
    return TFormFuncionario::Configuracao();
}

// Types the text into the editor as a user would (its character case rules apply).
inline void Digitar(QLineEdit *edit, const QString &texto)
{
    edit->clear();
    // One key event per character, accents included (keyClicks takes ASCII only).
    for (const QChar c : texto) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &tecla);
    }
}

// Ids of the lookup rows the tests choose.
struct AuxiliaresTeste
{
    int celular = 0, comercial = 0; // tb_Tipo_Telefone
    int claro = 0, vivo = 0; // tb_Operadora
    int brasil = 0, itau = 0; // tb_Banco
    int engenheiro = 0; // tb_Profissao
    int brasileira = 0; // tb_Nacionalidade
    int sp = 0; // tb_Estado
    int campinas = 0; // tb_Cidade
};

inline int InserirAux(const QString &sql, const QVariantList &valores)
{
    Database &db = Database::named(QStringLiteral("BD"));
    Statement st(db, sql);
    for (int i = 0; i < valores.size(); ++i)
        st.bind(i + 1, valores.at(i));
    st.exec();
    return int(db.lastInsertId());
}

inline AuxiliaresTeste GravarAuxiliaresTeste()
{
    // The tests' own lookup rows stand alone: the rows the database ships with are cleared.
    Database::named(QStringLiteral("BD"))
        .exec("DELETE FROM tb_Tipo_Telefone; DELETE FROM tb_Operadora; DELETE FROM tb_Banco; DELETE FROM tb_Profissao;"
              "DELETE FROM tb_Nacionalidade; DELETE FROM tb_Cidade; DELETE FROM tb_Estado; DELETE FROM tb_Pais;");
    AuxiliaresTeste a;
    const QString tipo = QStringLiteral("INSERT INTO tb_Tipo_Telefone (descricaoTipo) VALUES (?)");
    a.comercial = InserirAux(tipo, {QStringLiteral("COMERCIAL")});
    a.celular = InserirAux(tipo, {QStringLiteral("CELULAR")});
    const QString op = QStringLiteral("INSERT INTO tb_Operadora (nomeOperadora) VALUES (?)");
    a.vivo = InserirAux(op, {QStringLiteral("VIVO")});
    a.claro = InserirAux(op, {QStringLiteral("CLARO")});
    const QString banco = QStringLiteral("INSERT INTO tb_Banco (codigoBanco, nomeBanco) VALUES (?, ?)");
    a.itau = InserirAux(banco, {QStringLiteral("341"), QStringLiteral("ITAÚ UNIBANCO")});
    a.brasil = InserirAux(banco, {QStringLiteral("001"), QStringLiteral("BANCO DO BRASIL")});
    a.engenheiro = InserirAux(QStringLiteral("INSERT INTO tb_Profissao (nomeProfissao) VALUES (?)"),
                              {QStringLiteral("ENGENHEIRO ELETRICISTA")});
    a.brasileira = InserirAux(QStringLiteral("INSERT INTO tb_Nacionalidade (descricaoNacionalidade) VALUES (?)"),
                              {QStringLiteral("BRASILEIRA")});
    const int pais
        = InserirAux(QStringLiteral("INSERT INTO tb_Pais (nomePais) VALUES (?)"), {QStringLiteral("BRASIL")});
    a.sp = InserirAux(QStringLiteral("INSERT INTO tb_Estado (paisID, siglaUF, nomeEstado) VALUES (?, ?, ?)"),
                      {pais, QStringLiteral("SP"), QStringLiteral("SÃO PAULO")});
    a.campinas = InserirAux(QStringLiteral("INSERT INTO tb_Cidade (estadoID, nomeCidade) VALUES (?, ?)"),
                            {a.sp, QStringLiteral("CAMPINAS")});
    return a;
}

// A person form of that role, shown as its opener shows it (without a modal loop).
inline std::unique_ptr<TFormCadGenPessoa>
AbrirFormPessoa(const TConfiguracaoPessoa &config, TCVModoSalvar status = mNovo, int id = -1, TCVTipoPessoa tipo = tpPJ)
{
    auto f = std::make_unique<TFormCadGenPessoa>();
    f->Configurar(config);
    f->Status = status;
    f->IDPessoa = id;
    f->TipoPessoaSelecionada = tipo;
    f->show();
    return f;
}

// Answers the next phone dialog with these choices and OK.
inline void ResponderTelefone(const QString &dd, const QString &numero, int tipoID, int operadoraID)
{
    Modais().Responder([=](QDialog &d) {
        auto &t = dynamic_cast<TFormAdicionarTelefone &>(d);
        t.CombDD->setCurrentIndex(t.CombDD->findText(dd));
        t.EdtTelefone->setText(numero);
        SelecionarID(t.CombTipoTelefone, tipoID);
        SelecionarID(t.CombOperadora, operadoraID);
        t.BtnOK->click();
    });
}

// Answers the next contact dialog with these fields and OK.
inline void ResponderContato(const QString &nome, const QString &email, const QString &dd, const QString &telefone,
                             int profissaoID, int tipoID, int operadoraID)
{
    Modais().Responder([=](QDialog &d) {
        auto &c = dynamic_cast<TFormContatoAdicional &>(d);
        Digitar(c.EdtContatoNome, nome);
        c.EdtContatoEmail->setText(email);
        c.CombContadoDD->setCurrentIndex(c.CombContadoDD->findText(dd));
        c.EdtContatoTelefone->setText(telefone);
        SelecionarID(c.CombContatoProfissao, profissaoID);
        SelecionarID(c.CombContatoTipoTelefone, tipoID);
        SelecionarID(c.CombContatoTipoOperadora, operadoraID);
        c.BtnOK->click();
    });
}

// Fills the bank-account editors and clicks the include (or save) button.
inline void IncluirConta(TFormCadGenPessoa &f, int bancoID, const QString &agencia, const QString &conta,
                         const QString &titular, const QString &documento)
{
    SelecionarID(f.CombBanco, bancoID);
    f.EdtAgencia->setText(agencia);
    f.EdtConta->setText(conta);
    f.EdtTitular->setText(titular);
    f.EdtCPFCNPJ->setText(documento);
    f.BtnCBIncluir->click();
}

// Chooses a file in the document tab (through the scripted file dialog) and includes it.
inline void IncluirDocumento(TFormCadGenPessoa &f, const QString &arquivo, const QString &descricao)
{
    DialogosTeste().Responder(arquivo);
    f.BtnSelDoc->click();
    Digitar(f.EdtDocDescricao, descricao);
    f.BtnIncluirDoc->click();
}

// Writes a small file to attach; answers its path.
inline QString CriarArquivoTeste(const QString &pasta, const QString &nome, const QByteArray &conteudo = "conteudo")
{
    QFile f(pasta + QLatin1Char('/') + nome);
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size())
        qFatal("Não foi possível gravar o arquivo de teste");
    return f.fileName();
}

inline void SelecionarLinha(QTableWidget *grid, int linha)
{
    grid->setCurrentCell(linha, grid->columnCount() > 1 ? 1 : 0);
    grid->selectRow(linha);
}

// A masked editor's text without its literals.
inline QString TextoSemLiteraisTeste(const QLineEdit *e)
{
    QString r;
    for (const QChar c : e->text())
        if (c.isLetterOrNumber())
            r += c;
    return r;
}

// A stand-in for a table form reached by name from a "+" button: keeps the ids it was given.
class FormAuxiliarTeste : public QDialog
{
public:
    using QDialog::QDialog;
    QStringList ItensIDAdicionais;
};

inline void RegistrarFormAuxiliarTeste(const QString &nome)
{
    RegistrarFormulario<FormAuxiliarTeste, TParamCadastroAuxiliar>(
        nome, [](FormAuxiliarTeste &f, const TParamCadastroAuxiliar &p) { f.ItensIDAdicionais = p.ItensIDAdicionais; });
}

// A stand-in for the address picker: gives back the address it holds.
class FormCEPTeste : public QDialog
{
public:
    using QDialog::QDialog;
    TEnderecoEscolhido Resultado;
};

inline void RegistrarFormCEPTeste()
{
    RegistrarFormulario<FormCEPTeste, TEnderecoEscolhido>(
        QStringLiteral("TFormCEP"), [](FormCEPTeste &, const TEnderecoEscolhido &) {},
        [](const FormCEPTeste &f, TEnderecoEscolhido &p) { p = f.Resultado; });
}

// The text of a failure told to the user: what was not done, then the cause.
inline bool FalhaComMotivo(const QString &texto, const QString &mensagem, const QString &motivo)
{
    return texto.startsWith(mensagem + QStringLiteral("\n\nMotivo: ")) && texto.contains(motivo);
}
