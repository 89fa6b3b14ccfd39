const pageSize = 2048;
const trialWidths = [256, 512, 768, 1024, 1280, 1536, 1792, pageSize];

const contains = (a, b) =>
    a.x <= b.x && a.y <= b.y && a.x + a.w >= b.x + b.w && a.y + a.h >= b.y + b.h;
const overlap = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;

// The largest rectangles of `space` that lie to each side of `used`.
function around(space, used) {
  if (!overlap(space, used)) return [space];
  const [right, bottom] = [used.x + used.w, used.y + used.h];
  return [
    {...space, w: used.x - space.x},
    {...space, h: used.y - space.y},
    {...space, x: right, w: space.x + space.w - right},
    {...space, y: bottom, h: space.y + space.h - bottom},
  ].filter(({w, h}) => w > 0 && h > 0);
}

// Puts each box as high, then as far left, as it fits on one page.
function fillPage(boxes, width, height) {
  let free = [{x: 0, y: 0, w: width, h: height}];
  const page = {width: 0, height: 0, boxes: [], left: []};
  for (const box of boxes) {
    const space = free.find(({w, h}) => box.w <= w && box.h <= h);
    if (!space) {
      page.left.push(box);
      continue;
    }
    const used = {...box, x: space.x, y: space.y};
    page.boxes.push(used);
    page.width = Math.max(page.width, used.x + used.w);
    page.height = Math.max(page.height, used.y + used.h);
    free = free.flatMap((other) => around(other, used))
        .filter((a, i, all) => !all.some((b, j) => contains(b, a) && (j < i || !contains(a, b))))
        .sort((a, b) => a.y - b.y || a.x - b.x);
  }
  return page;
}

// Lays out boxes ({w, h, ...}) on pages ({width, height, boxes}), adding x and y to each.
// A box that is too large for a page gets one of its own size.
export function pack(boxes) {
  const fits = ({w, h}) => w <= pageSize && h <= pageSize;
  const pages = boxes.filter((box) => !fits(box)).map((box) => fillPage([box], box.w, box.h));
  let left = boxes.filter(fits).sort((a, b) => b.h - a.h || b.w - a.w);
  while (left.length > 0) {
    const trials = trialWidths.map((width) => fillPage(left, width, pageSize));
    const complete = trials.filter((trial) => trial.left.length === 0)
        .sort((a, b) => a.width * a.height - b.width * b.height);
    pages.push(complete[0] ?? trials.at(-1));
    left = pages.at(-1).left;
  }
  return pages;
}
