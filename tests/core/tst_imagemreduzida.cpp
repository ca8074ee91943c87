/*
 * Checks that a picture file is read at a size that fits a given box, keeping its proportions and
 * not growing, and that a path with no readable picture gives a null image from one reader and a
 * box-sized pixmap from the other. Gravar() paints a two-colour picture into the temporary folder,
 * and the tests hand its path to both readers and compare sizes and colours.
 */
#include "core/uImagemReduzida.h"
#include "tests/support/MainTeste.h"

#include <QFile>
#include <QImage>
#include <QPainter>

class TestImagemReduzida : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void reduzNaDecodificacao_data()
    {
        QTest::addColumn<QSize>("original");
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QSize>("caixa");
        QTest::addColumn<QSize>("esperado");
        // Width is the limit here: 3000 shrinks to 150, a factor of 20, so 2000 becomes 100. In
        // the next row it is height: 3000 shrinks to 640, so 1500 becomes 320.
        QTest::newRow("paisagem jpg") << QSize(3000, 2000) << "jpg" << QSize(150, 150) << QSize(150, 100);
        QTest::newRow("retrato jpg") << QSize(1500, 3000) << "jpg" << QSize(960, 640) << QSize(320, 640);
        QTest::newRow("png") << QSize(1200, 600) << "png" << QSize(100, 100) << QSize(100, 50);
        QTest::newRow("menor que a caixa") << QSize(120, 80) << "jpg" << QSize(960, 640) << QSize(120, 80);
    }
    void reduzNaDecodificacao()
    {
        QFETCH(QSize, original);
        QFETCH(QString, formato);
        QFETCH(QSize, caixa);
        QFETCH(QSize, esperado);
        const QString arquivo = Gravar(original, formato);
        const QImage r = LerImagemReduzida(arquivo, caixa);
        QCOMPARE(r.size(), esperado);
        // The picture is the one stored: its left half red, its right half blue.
        QVERIFY(qRed(r.pixel(r.width() / 4, r.height() / 2)) > 200);
        // Both sample points stay clear of the seam in the middle, and a limit of 200 instead of
        // 255 leaves room for JPEG loss.
        QVERIFY(qBlue(r.pixel(r.width() * 3 / 4, r.height() / 2)) > 200);
        QCOMPARE(ImagemReduzidaOuAusente(arquivo, caixa).size(), esperado);
    }

    void arquivoAusenteOuInvalidoDaSubstituta_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::newRow("ausente") << m_dir.filePath(QStringLiteral("Foto_nao_existe.jpg"));
        QTest::newRow("vazio") << QString();
        QTest::newRow("não é imagem") << [this] {
            const QString a = m_dir.filePath(QStringLiteral("texto.jpg"));
            QFile f(a);
            if (f.open(QIODevice::WriteOnly))
                f.write("não é uma foto");
            return a;
        }();
    }
    void arquivoAusenteOuInvalidoDaSubstituta()
    {
        QFETCH(QString, arquivo);
        QVERIFY(LerImagemReduzida(arquivo, QSize(150, 100)).isNull());
        const QPixmap p = ImagemReduzidaOuAusente(arquivo, QSize(150, 100));
        QCOMPARE(p.size(), QSize(150, 100));
        QVERIFY(!p.isNull());
    }

private:
    QString Gravar(const QSize &tamanho, const QString &formato)
    {
        QImage img(tamanho, QImage::Format_RGB32);
        QPainter g(&img);
        g.fillRect(QRect(0, 0, tamanho.width() / 2, tamanho.height()), Qt::red);
        // Taking the rest of the width, not half again, leaves no unpainted column when the width
        // is odd.
        g.fillRect(QRect(tamanho.width() / 2, 0, tamanho.width() - tamanho.width() / 2, tamanho.height()), Qt::blue);
        g.end();
        // Size and format in the name keep the rows' files apart, and the suffix tells save()
        // which encoder to use.
        const QString arquivo
            = m_dir.filePath(QStringLiteral("Foto_%1x%2.%3").arg(tamanho.width()).arg(tamanho.height()).arg(formato));
        img.save(arquivo);
        return arquivo;
    }
    QTemporaryDir m_dir;
};

TAVOLITE_TEST_MAIN(TestImagemReduzida)
#include "tst_imagemreduzida.moc"
