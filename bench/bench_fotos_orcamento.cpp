// The budget editor opening a budget with 30 assembly photos of 12 megapixels (4000 x 3000 JPEG):
// the whole window with its photo grid of thumbnails decoded at the size they are shown, against
// a plain Qt program that decodes every photo whole and scales it for the cell, in the same run.
// Prints the best time of each and the ratio (goal: the editor opens under 1 s).
#include "bench/Comparacao.h"
#include "budgets/forms/frmNovoOrcamento.h"
#include "budgets/uListaCodec.h"
#include "core/uConexaoBD.h"
#include "core/uConfigSys.h"
#include "core/uImagemReduzida.h"
#include "db/CriarBanco.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

constexpr int Rodadas = 3;
constexpr int QtdeFotos = 30;
const QSize Celula(128, 96);

double Melhor(const std::function<void()> &f)
{
    double melhor = 1e12;
    for (int r = 0; r < Rodadas; ++r) {
        QElapsedTimer t;
        t.start();
        f();
        melhor = std::min(melhor, t.nsecsElapsed() / 1e6);
    }
    return melhor;
}

// A photo-like 12 MP picture: gradients and noise, so the JPEG is of a camera's size.
bool GravarFoto(const QString &arquivo)
{
    QImage img(4000, 3000, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 4000, 3000);
    g.setColorAt(0, QColor(40, 70, 120));
    g.setColorAt(1, QColor(200, 180, 150));
    p.fillRect(img.rect(), g);
    auto *rnd = QRandomGenerator::global();
    for (int i = 0; i < 20000; ++i)
        p.fillRect(int(rnd->bounded(4000)), int(rnd->bounded(3000)), 12, 12,
                   QColor::fromRgb(rnd->generate() & 0xFFFFFF));
    p.end();
    return img.save(arquivo, "JPG", 90);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString banco = dir.filePath(QStringLiteral("bd.ABS"));
    const QString pasta = dir.filePath(QStringLiteral("doc_img_foto/"));
    QDir().mkpath(pasta);
    if (!GravarFoto(pasta + QStringLiteral("Foto_0.jpg"))) {
        std::printf("foto não gravada\n");
        return 1;
    }
    QList<TFotoMontagem> fotos;
    QStringList arquivos;
    for (int i = 0; i < QtdeFotos; ++i) {
        const QString nome = QStringLiteral("Foto_%1.jpg").arg(i);
        if (i > 0)
            QFile::copy(pasta + QStringLiteral("Foto_0.jpg"), pasta + nome);
        fotos.append({QStringLiteral("QUADRO %1").arg(i + 1), nome});
        arquivos << pasta + nome;
    }

    QString erro;
    if (!CriarBancoDados(banco, &erro)) {
        std::printf("banco não criado: %s\n", qPrintable(erro));
        return 1;
    }
    sqlite3 *db = nullptr;
    sqlite3_open_v2(banco.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO tb_Orcamento (orcamentoN, revisao, statusID, statusMontID, imgFotos) "
                       "VALUES ('2612-1', 0, 1, 1, ?)",
                       -1, &st, nullptr);
    const QByteArray lista = CodificarFotos(fotos).toUtf8();
    sqlite3_bind_text(st, 1, lista.constData(), -1, SQLITE_STATIC);
    const bool gravado = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    sqlite3_close(db);
    if (!gravado) {
        std::printf("orçamento não gravado\n");
        return 1;
    }
    ConexaoBD().Banco = QStringLiteral("BD");
    ConexaoBD().ArquivoDados = banco;
    if (!ConexaoBD().ConectarBD()) {
        std::printf("conexão falhou\n");
        return 1;
    }
    ConfigSys().DiretorioImgFoto = pasta;

    std::printf("Orçamento com %d fotos de 12 MP (%.1f MiB cada); melhor de %d rodadas\n", QtdeFotos,
                QFileInfo(arquivos.first()).size() / 1048576.0, Rodadas);
    std::unique_ptr<TFormNovoOrcamento> form;
    const double abrir = Melhor([&] {
        form = std::make_unique<TFormNovoOrcamento>();
        form->OrcamentoID = 1;
        form->show();
        QApplication::processEvents();
    });
    const bool completo = form->findChild<QTableWidget *>(QStringLiteral("NxGridFotosMontagem"))->rowCount() == QtdeFotos;
    form.reset();
    const double miniaturas = Melhor([&] {
        for (const QString &a : arquivos)
            LerImagemReduzida(a, Celula);
    });
    const double inteiras = Melhor([&] {
        for (const QString &a : arquivos)
            (void)QImage(a).scaled(Celula, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    });
    ImprimirComparacao("Abrir o editor (fotos inteiras)", abrir, inteiras);
    ImprimirComparacao("30 miniaturas (fotos inteiras)", miniaturas, inteiras);
    std::printf("  meta: abrir < 1000 ms: %s\n", abrir < 1000 ? "ok" : "ACIMA");
    ConexaoBD().DesconectarBD();
    if (!completo)
        std::printf("a grade não recebeu as %d fotos\n", QtdeFotos);
    return completo ? 0 : 1;
}
