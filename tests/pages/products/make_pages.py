#!/usr/bin/env python3
# Writes the shop search pages of the extraction tests: pages as the marketplace's shop
# search served them (GBK, CR LF line ends, the exact indentation the page-source markers
# expect), with __HOST__ where the test server's host:port goes. Run from this folder.

CRLF = '\r\n'
INDENT_A = ' ' * 28
INDENT_IMG = '\t' * 8 + ' ' * 37


def head(title):
    return CRLF.join([
        '<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">',
        '<html>',
        '<head>',
        '<meta http-equiv="Content-Type" content="text/html; charset=gbk" />',
        f'<title>{title}</title>',
        # The shop's lazy loader: the real picture replaces the spacer once the page is read.
        '<script>',
        "document.addEventListener('DOMContentLoaded', function () {",
        "  var pictures = document.querySelectorAll('img[data-ks-lazyload]');",
        '  for (var i = 0; i < pictures.length; i++) {',
        "    pictures[i].setAttribute('src', pictures[i].getAttribute('data-ks-lazyload'));",
        "    pictures[i].removeAttribute('data-ks-lazyload');",
        "    pictures[i].setAttribute('_ks_lazy_width', '160');",
        '  }',
        '});',
        '</script>',
        '</head>',
        '<body>',
        '<div id="page">',
        '<div class="shop-hesper-bd grid">',
        '<div class="J_TItems">',
        '<div class="item4line1">',
        '',
    ])


def foot():
    return CRLF.join([
        '</div>',
        '</div>',
        '<div class="pagination"><a class="J_SearchAsync next" href="#">下一页</a></div>',
        '</div>',
        '</div>',
        '</body>',
        '</html>',
        '',
    ])


def item(n, title, price, badge=None):
    link = f'http://__HOST__/products/item.htm?id={1000000000 + n}'
    picture = f'http://__HOST__/products/pic/{n}.png'
    lines = ['<!--item-->', f'<dl class="item " data-id="{1000000000 + n}">', ' <dt class="photo">']
    anchor = INDENT_A + f'<a href="{link}" target="_blank">'
    if badge:
        # A badge picture in its own link before the product picture.
        lines.append(anchor)
        lines.append(INDENT_IMG + f'<img alt="{badge}" class="badge" src="http://__HOST__/products/new.gif" /></a>'
                     f'<a href="{link}" target="_blank">')
    else:
        lines.append(anchor)
    lines.append(INDENT_IMG + f'<img alt="{title}"  data-ks-lazyload="{picture}" '
                 'src="http://__HOST__/products/spacer.gif" />')
    lines += [INDENT_A + '</a>', ' </dt>', ' <dd class="detail">',
              f'  <a class="item-name" href="{link}" target="_blank">{title}</a>',
              '  <div class="attribute">']
    if price is None:
        lines.append('   <div class="sold-out">已售完</div>')
    else:
        lines.append('   <div class="cprice-area"><span class="symbol">&yen;</span>'
                     f'<span class="c-price">{price}</span></div>')
    lines += ['   <div class="sale-area">已售 <span class="sale-num">12</span> 件</div>',
              '  </div>', ' </dd>', '</dl>', '<!--/item-->', '']
    return CRLF.join(lines)


def title_of(n):
    if n == 3:
        return 'T-shirt'
    if n == 5:
        return '棉麻&amp;亚麻 宽松衬衫'
    return f'2014夏季新款韩版女装连衣裙 第{n}款'


def price_of(n):
    return f'{39 + n * 10}.00'


def write(name, text):
    open(name, 'wb').write(text.encode('gbk'))


write('shop-40.html', head('店铺宝贝搜索 - 示例店铺')
      + ''.join(item(n, title_of(n), price_of(n)) for n in range(1, 41)) + foot())
write('shop-fewer-prices.html', head('店铺宝贝搜索 - 示例店铺')
      + ''.join(item(n, title_of(n), price_of(n) if n <= 3 else None) for n in range(1, 6)) + foot())
write('shop-double-title.html', head('店铺宝贝搜索 - 示例店铺')
      + item(1, '真丝印花连衣裙', '59.00', badge='新品') + item(2, '雪纺半身裙', '49.00') + foot())
write('shop-empty.html', head('店铺宝贝搜索 - 示例店铺') + CRLF.join([
    '<div class="no-result">很抱歉，没有找到与“连衣裙”相关的宝贝</div>',
    '<div class="recommend"><img alt="店铺推荐" src="http://__HOST__/products/banner.png" />',
    '<div class="price"><span>热卖</span></div>',
    '</div>', '']) + foot())
